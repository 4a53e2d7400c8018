#include "core/text/tokens.h"

#include "core/text/text.h"

namespace {

constexpr std::string_view kSeparators = " \t\r\n";

void CutQuotedToken(std::string& text, std::string& token)
{
    text.erase(0, 1);
    const std::size_t close = text.find('"');
    if (close == std::string::npos) {
        token = text;
        return;
    }
    AssignTrimmed(token, std::string_view(text).substr(0, close));
    text.erase(0, close + 1);
}

} // namespace

TokenKind GetToken(std::string& text, std::string& token)
{
    token.clear();
    while (!text.erase(0, text.find_first_not_of(kSeparators)).empty()) {
        if (text.front() == '"') {
            CutQuotedToken(text, token);
            return TokenKind::Quoted;
        }
        const std::size_t end = text.find_first_of(kSeparators);
        AssignTrimmed(token, std::string_view(text).substr(0, end));
        text.erase(0, end == std::string::npos ? end : end + 1);
        if (!token.empty())
            return TokenKind::Plain;
    }
    return TokenKind::None;
}
