/*
 * Checks that a file ends in a signature by a given publisher, and starts it as a program when it
 * does. StartSignedProgram relies on VerifySignature, which reads the whole file, has Split cut it
 * into content and signature, and passes both to Verify. OpenSSL is reached through a table of
 * function pointers filled at run time, so LoadCrypto has to succeed before anything calls Crypto.
 * An unreadable file, a malformed ending and a wrong signer all come out as plain false.
 */
#include "platform/programs/signed_program.h"

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/programs/module.h"
#include "platform/system/code_page.h"

#include <openssl/err.h>
#include <openssl/pkcs7.h>
#include <openssl/x509v3.h>

#include <charconv>
#include <climits>
#include <memory>
#include <optional>

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The file ends in this mark and the signature's length in decimal digits.
constexpr std::string_view kMark = "TQ5SIG";
// Enough for any length that Split accepts: INT_MAX, 2147483647, has ten digits.
constexpr size_t kLengthDigits = 10;

// Each OpenSSL function called below has to be in this list. The names are those the library
// exports, so a macro such as OPENSSL_free appears here as the CRYPTO_free behind it.
#define CRYPTO_FUNCTIONS(F)                                                                                            \
    F(ASN1_STRING_to_UTF8)                                                                                             \
    F(BIO_free)                                                                                                        \
    F(BIO_new_mem_buf)                                                                                                 \
    F(CRYPTO_free)                                                                                                     \
    F(ERR_clear_error)                                                                                                 \
    F(OPENSSL_sk_free)                                                                                                 \
    F(OPENSSL_sk_num)                                                                                                  \
    F(OPENSSL_sk_value)                                                                                                \
    F(PKCS7_free)                                                                                                      \
    F(PKCS7_get0_signers)                                                                                              \
    F(PKCS7_verify)                                                                                                    \
    F(X509_NAME_ENTRY_get_data)                                                                                        \
    F(X509_NAME_get_entry)                                                                                             \
    F(X509_NAME_get_index_by_NID)                                                                                      \
    F(X509_STORE_free)                                                                                                 \
    F(X509_STORE_load_file)                                                                                            \
    F(X509_STORE_new)                                                                                                  \
    F(X509_STORE_set_purpose)                                                                                          \
    F(X509_get_extended_key_usage)                                                                                     \
    F(X509_get_subject_name)                                                                                           \
    F(d2i_PKCS7)

// Only a patch needs the cryptography library, and loaded at start its relocations alone took more than a
// megabyte. It is loaded when the first signature is checked.
struct CryptoLibrary {
    HOST_FUNCTION_TABLE(CRYPTO_FUNCTIONS)
};

// Null when it is missing, or lacks a function; then nothing verifies.
const CryptoLibrary* LoadCrypto()
{
    // Static, so the library is opened at the first call and the same module serves the later
    // ones.
    static const Module module(Module::OfTheHost{"libcrypto.so.3"});
    return LoadFunctions<CryptoLibrary>(std::span(&module, 1), "signatures");
}

#undef CRYPTO_FUNCTIONS

// Only once LoadCrypto has found it.
const CryptoLibrary& Crypto()
{
    return *LoadCrypto();
}

// Takes the member of the table as a template argument and looks the function up at the moment of
// release. A unique_ptr skips its deleter for null, so Crypto is needed only where an object was
// really made.
template <auto Free>
struct FreedBy {
    void operator()(auto* object) const { (Crypto().*Free)(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

// Both views point into the bytes given to Split, which have to outlive them.
struct SignedFile {
    std::string_view content;
    std::string_view signature;
};

// Reads the file from its end: ten digits, then the mark, then as many signature bytes as the
// digits say. With 1000 bytes ending in TQ5SIG0000000200, 984 are left without the mark and
// digits; the last 200 of them are the signature and the first 784 the content.
std::optional<SignedFile> Split(std::string_view file)
{
    // The upper bound keeps the content's size within the int that BIO_new_mem_buf takes.
    if (file.size() < kMark.size() + kLengthDigits || file.size() > INT_MAX)
        return {};
    const std::string_view digits = file.substr(file.size() - kLengthDigits);
    file.remove_suffix(kLengthDigits);
    size_t length = 0;
    // All ten characters must be digits, so a short length is padded with zeros in front. Parsing
    // that stops early, at a space for example, refuses the file.
    if (!file.ends_with(kMark) || std::from_chars(digits.begin(), digits.end(), length).ptr != digits.end())
        return {};
    file.remove_suffix(kMark.size());
    // Without this the subtractions below would wrap around for a length greater than what is
    // left.
    if (length > file.size())
        return {};
    return SignedFile{file.substr(0, file.size() - length), file.substr(file.size() - length)};
}

// Empty when the subject has no common name or it cannot be converted. A missing name gives index
// -1, for which X509_NAME_get_entry answers null.
std::string CommonName(const X509* certificate)
{
    const CryptoLibrary& crypto = Crypto();
    const X509_NAME* subject = crypto.X509_get_subject_name(certificate);
    const X509_NAME_ENTRY* entry =
        crypto.X509_NAME_get_entry(subject, crypto.X509_NAME_get_index_by_NID(subject, NID_commonName, -1));
    unsigned char* utf8 = nullptr;
    const int length = entry ? crypto.ASN1_STRING_to_UTF8(&utf8, crypto.X509_NAME_ENTRY_get_data(entry)) : -1;
    if (length < 0)
        return {};
    // Copied by length and not up to the first zero byte, so a name with a zero inside is compared
    // whole.
    std::string name(reinterpret_cast<const char*>(utf8), static_cast<size_t>(length));
    crypto.CRYPTO_free(utf8, __FILE__, __LINE__);
    return name;
}

// Expects a signature that PKCS7_verify has accepted; it looks only at who signed, not at whether
// the signature holds.
bool IsSignedBy(PKCS7& signature, std::string_view publisher)
{
    const CryptoLibrary& crypto = Crypto();
    auto* signers = reinterpret_cast<OPENSSL_STACK*>(crypto.PKCS7_get0_signers(&signature, nullptr, 0));
    // Exactly one signer is accepted, so a second one cannot stand beside the publisher unnoticed.
    // A null stack counts as -1 and ends up here as no signer.
    auto* signer =
        crypto.OPENSSL_sk_num(signers) == 1 ? static_cast<X509*>(crypto.OPENSSL_sk_value(signers, 0)) : nullptr;
    // Frees the list alone. The certificate belongs to the signature and stays valid as long as
    // that does.
    crypto.OPENSSL_sk_free(signers);
    // A certificate that names no purposes has them all.
    return signer && (crypto.X509_get_extended_key_usage(signer) & XKU_CODE_SIGN) &&
           CommonName(signer) == ToUtf8(publisher);
}

// Builds a store that holds just the anchors from the trust's file, so the host's own root
// certificates play no part.
bool Verify(const SignedFile& file, const Trust& trust)
{
    const CryptoLibrary& crypto = Crypto();
    const Owned<X509_STORE, &CryptoLibrary::X509_STORE_free> anchors(crypto.X509_STORE_new());
    if (!anchors || crypto.X509_STORE_load_file(anchors.get(), ToHostPath(trust.anchorPath).c_str()) != 1)
        return false;
    // PKCS7_verify would otherwise ask for a certificate meant for signing mail, which one for
    // code need not be. IsSignedBy checks for the code signing purpose instead.
    crypto.X509_STORE_set_purpose(anchors.get(), X509_PURPOSE_ANY);

    const auto* der = reinterpret_cast<const unsigned char*>(file.signature.data());
    const auto* derEnd = der + file.signature.size();
    // Moves der past what it has parsed. The comparison with derEnd below thus refuses a signature
    // with stray bytes behind it.
    const Owned<PKCS7, &CryptoLibrary::PKCS7_free> signature(crypto.d2i_PKCS7(nullptr, &der, derEnd - der));
    const Owned<BIO, &CryptoLibrary::BIO_free> content(
        crypto.BIO_new_mem_buf(file.content.data(), static_cast<int>(file.content.size())));
    // A signature that carried content of its own would vouch for that, and not for the file.
    return signature && content && der == derEnd &&
           crypto.PKCS7_verify(signature.get(), nullptr, anchors.get(), content.get(), nullptr,
                               PKCS7_BINARY | PKCS7_NO_DUAL_CONTENT) == 1 &&
           IsSignedBy(*signature, trust.publisher);
}

} // namespace

bool VerifySignature(std::string_view path, const Trust& trust)
{
    // LoadCrypto comes last, so the library is not loaded when the trust is incomplete.
    if (trust.anchorPath.empty() || trust.publisher.empty() || !LoadCrypto())
        return false;
    try {
        // Split's views point into this string, so it stays alive until Verify is done.
        const std::string bytes = ReadFileAsText(path);
        const std::optional<SignedFile> file = Split(bytes);
        const bool verified = file && Verify(*file, trust);
        // OpenSSL queues its errors per thread. Emptied here, a refused signature leaves none
        // behind for a later caller to mistake for its own.
        Crypto().ERR_clear_error();
        return verified;
    } catch (const FileError&) {
        return false;
    }
}

// True means that the process was started; how it fares afterwards is not reported.
bool StartSignedProgram(std::string_view path, const Trust& trust)
{
    // A full path, because the child changes its folder before it runs the program and a relative
    // one would then be looked up from there.
    std::string hostPath = ToHostPath(FullPath(path));
    if (!VerifySignature(path, trust) || chmod(hostPath.c_str(), S_IRWXU) != 0)
        return false;
    char* const arguments[] = {hostPath.data(), nullptr};
    pid_t child = 0;
    // Keeps the last slash: /games/patch gives /games/.
    const std::string folder = hostPath.substr(0, hostPath.rfind('/') + 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of folder happens in the child alone; this process stays where it is.
    const bool started = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                         posix_spawn(&child, hostPath.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

} // namespace platform
