// An advisory lock on a folder, so that two programs that work in one folder know of each other. It is
// taken without waiting and held while the object lives. The host drops it when the process ends,
// however it ends, so a program that was killed never keeps the next one out.
#pragma once

#include <string_view>

namespace platform {

class FolderLock {
public:
    explicit FolderLock(std::string_view folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another process, or another lock of this one, holds the folder. A folder that cannot be locked
    // at all, as on a file system without locks, counts as free.
    bool IsHeldElsewhere() const { return m_bHeldElsewhere; }

private:
    int m_iDescriptor = -1;
    bool m_bHeldElsewhere = false;
};

} // namespace platform
