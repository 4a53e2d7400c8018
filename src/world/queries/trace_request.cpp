/*
 * Checks a candidate's description, passes it to the tree or the object test, and supplies the
 * common first step of recording a hit.
 */
#include "world/queries/trace_request.h"

void TraceRecord(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result)
{
    if (!request.description || !request.Accepts(*request.description))
        return;
    if (request.kind == TraceRequest::Kind::Tree)
        TraceTree(request, parts, result);
    else
        TraceObject(request, parts, result);
}

void BeginHit(SParserTraceResult& result, int32_t kind, const SVector& point, float distanceSquared)
{
    result.kind = kind;
    result.point = point;
    result.distanceSquared = distanceSquared;
    // RecordIfNearer sets no object afterwards, so a tree hit reports null here.
    result.hitObject = nullptr;
    result.reserved[0] = result.reserved[1] = 0.0f;
    result.height = 0.0f;
    result.nodeFlags = 0;
    result.side = 0;
}
