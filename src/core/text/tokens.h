// The token rule shared by named values and definition files: blanks, tabs and line breaks separate,
// and a token that begins with a double quote runs to the next one.
#pragma once

#include <string>

enum class TokenKind { None = -1, Plain = 1, Quoted = 2 };

// Cuts the next token off the front of `text`. A quoted token comes trimmed and without its quotes;
// one that is never closed is the rest of the text, which then also stays in `text`.
TokenKind GetToken(std::string& text, std::string& token);
