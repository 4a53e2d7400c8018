// Programs that come from outside, such as a patch. Each ends in a PKCS #7 signature over all that
// comes before it, and none becomes executable or starts unless that holds. docs/updates.md has the
// format and tells how to sign one.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// With either field empty, nothing verifies.
struct Trust {
    std::string anchorPath; // a PEM file of root certificates
    std::string publisher;  // the signer's common name
};

// True when the file has one signer, who is the publisher and whose whole chain leads to the anchor.
bool VerifySignature(std::string_view path, const Trust& trust);

// Verifies the file, makes it executable and starts it in its own folder, without a shell and without
// waiting for it.
bool StartSignedProgram(std::string_view path, const Trust& trust);

} // namespace platform
