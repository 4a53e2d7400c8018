// One printed page. The printer is a PDF file in the working folder, named after the document:
// "Stats.pdf", then "Stats 2.pdf" and so on, so that no earlier page is replaced.
#pragma once

#include "platform/surface/pixel_format.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A portrait Letter page with a fixed-pitch font. Places are in the printer's dots from the top left.
class PrintJob {
public:
    static constexpr int kDotsPerInch = 300;
    static constexpr Size kPageSize{2550, 3300};

    explicit PrintJob(std::string_view documentName);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // In dots, of a 12 point font: the lines of a page are measured in these.
    int LineHeight() const;
    // The average, not the widest, character.
    int CharacterWidth() const;

    // One line, with its top-left corner at `at`.
    void TextOut(Point at, std::string_view text);
    void DrawPicture(const ConstPixelView& pixels, const Rect& to);

    // Ends the job and returns the file's path; empty when the file cannot be written.
    std::string Finish();

private:
    struct Page;

    std::string m_sDocumentName;
    std::unique_ptr<Page> m_pPage;
};

} // namespace platform
