// The process's memory as the system sees it.
#pragma once

namespace platform {

// Hands the pages of freed heap memory back to the system. The heap keeps what is freed, since the software
// rasteriser frees and takes tens of megabytes a frame; after a large transient, such as a zone's contents
// once the world is built from them, those pages would stay resident for the rest of the run.
void ReturnFreedMemory();

} // namespace platform
