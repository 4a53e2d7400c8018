/*
 * Decides group by group what an instance draws, and leaves the answer as marks on the instance
 * itself.
 */
#include "world/geometry/group_choice.h"

#include "models/instance/model_handle.h"
#include "models/model/model.h"

bool ChooseDrawnGroups(QFMHandle& instance)
{
    // Cleared before the early return, so an instance without a model or frame keeps no old marks.
    instance.ClearDrawnMarks();
    const QFMFrame* frame = instance.GetRenderState().frame;
    if (!instance.HasModel() || !frame)
        return false;

    bool any = false;
    for (int group = 0; group < instance.GetGroupCount(); ++group) {
        if (instance.IsGroupShown(group) && frame->visibility[group] != 0 &&
            !instance.GetModel()->GetGroups()[group].faces.empty() && instance.GetGroupStates()[group].texture >= 0) {
            instance.MarkDrawn(group);
            any = true;
        }
    }
    return any;
}
