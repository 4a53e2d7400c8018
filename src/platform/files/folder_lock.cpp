#include "platform/files/folder_lock.h"

#include "platform/files/path.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

// On the folder itself, so that nothing is left in it. Close-on-exec, or a program that the game
// starts would hold the folder after the game has ended.
FolderLock::FolderLock(std::string_view folder)
    : m_iDescriptor(open(ToHostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_iDescriptor >= 0 && flock(m_iDescriptor, LOCK_EX | LOCK_NB) != 0)
        m_bHeldElsewhere = errno == EWOULDBLOCK;
}

FolderLock::~FolderLock()
{
    if (m_iDescriptor >= 0)
        close(m_iDescriptor);
}

} // namespace platform
