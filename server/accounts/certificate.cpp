/*
 * Keeps a self-signed certificate and its key in a folder for as long as they will do.
 * ownCertificate asks stillServes whether the two files load, belong together, are in date and
 * cover the wanted names; if not, makeCertificate builds a new pair in memory and writes both
 * files. Checking and making both sort names with isAddress, so they agree on which are IP entries
 * and which DNS entries.
 */
#include "accounts/certificate.h"

#include "accounts/secrets.h"
#include "accounts/whole_file.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace kestrava::server {
namespace {

constexpr long secondsPerDay = 24L * 60 * 60;
constexpr long validDays = 3650;

// A null object is never handed to its release function, so a result can be wrapped first and
// tested afterwards.
template <class T>
auto own(T* object, auto release) {
    return std::unique_ptr<T, decltype(release)>(object, release);
}

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

// Knows dotted IPv4 only; anything else, an IPv6 address included, is treated as a host name.
bool isAddress(const std::string& name) {
    in_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1;
}

bool stillServes(const CertificateFiles& files, const std::vector<std::string>& names) {
    const auto certificateFile = own(BIO_new_file(files.certificate.c_str(), "r"), BIO_free);
    const auto keyFile = own(BIO_new_file(files.key.c_str(), "r"), BIO_free);
    if (!certificateFile || !keyFile) return false;
    const auto certificate = own(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    const auto key = own(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!certificate || !key || X509_check_private_key(certificate.get(), key.get()) != 1) return false;
    // X509_cmp_current_time gives 0 when it cannot read the time, so an unreadable expiry counts
    // as expired.
    if (X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0) return false;

    return std::ranges::all_of(names, [&](const std::string& name) {
        return isAddress(name) ? X509_check_ip_asc(certificate.get(), name.c_str(), 0) == 1
                               : X509_check_host(certificate.get(), name.data(), name.size(), 0, nullptr) == 1;
    });
}

void addExtension(X509* certificate, int kind, const std::string& value) {
    const auto extension = own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()), X509_EXTENSION_free);
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

void writePem(const std::filesystem::path& path, auto write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free);
    check(memory && write(memory.get()));
    char* text = nullptr;
    // The text belongs to the memory BIO, so it has to be written out before that is freed on
    // return.
    const auto length = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    writeWholeFile(path, {text, length});
}

void makeCertificate(const CertificateFiles& files, const std::vector<std::string>& names) {
    const auto key = own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owned = own(X509_new(), X509_free);
    X509* certificate = owned.get();
    check(key && certificate);

    // Trusted certificates are looked up by subject, so no two servers share one.
    const std::string title = "Kestrava server " + drawToken().substr(0, 12);
    X509_NAME* subject = X509_get_subject_name(certificate);
    // The validity starts a day in the past, so that a client whose clock runs behind still
    // accepts it. Issuer and subject are the same name, as the certificate is signed with its own
    // key. The extensions below need version 3.
    check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), validDays * secondsPerDay) &&
          X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()),
                                     -1, -1, 0) &&
          X509_set_issuer_name(certificate, subject) && X509_set_pubkey(certificate, key.get()));

    std::string alternatives;
    for (const auto& name : names) alternatives += (isAddress(name) ? ",IP:" : ",DNS:") + name;
    addExtension(certificate, NID_subject_alt_name, alternatives.substr(1));
    // Whoever trusts it must not thereby trust this server to vouch for others.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers everything set above. It returns the
    // signature's length, or 0 on failure.
    check(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    // If the second write fails, the new key lies beside an old certificate or none; stillServes
    // turns that down, so the next call makes a new pair.
    writePem(files.key,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    writePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

void addInterfaceAddresses(std::vector<std::string>& names) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may be listed without an address.
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN];
        const auto& address = reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr;
        if (inet_ntop(AF_INET, &address, text, sizeof text)) names.emplace_back(text);
    }
    freeifaddrs(first);
}

} // namespace

std::vector<std::string> namesOfThisMachine(const std::string& listenAddress) {
    std::vector<std::string> names{"localhost", "127.0.0.1"};
    if (std::ranges::find(names, listenAddress) != names.end()) return names;

    // One byte is held back so that the name stays terminated even when it is cut short.
    if (char hostName[256] = {}; gethostname(hostName, sizeof hostName - 1) == 0) names.emplace_back(hostName);
    if (listenAddress == "0.0.0.0")
        addInterfaceAddresses(names);
    else
        names.push_back(listenAddress);
    return names;
}

CertificateFiles ownCertificate(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    if (!stillServes(files, names)) makeCertificate(files, names);
    return files;
}

} // namespace kestrava::server
