/*
 * Hashes bytes with MD5 or SHA-1 and writes the digest as text, 32 characters long for MD5 and 40
 * for SHA-1.
 */
#include "Bundles/HashUtil.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Crypto.h"
#include "Engine/Services/Files.h"

namespace quintrel::HashUtil {

std::string GetMD5(ByteView data) {
    return Crypto::ToHex(Crypto::Md5(data));
}

std::string GetFileMD5(const Files::Place& filePath) {
    // Holds the whole file in memory while it is hashed.
    const Result<Bytes> bytes = Files::ReadBytes(filePath);
    if (bytes) return GetMD5(*bytes);
    LogInfo("read md5 file error : {}  e: {}", filePath.Path().string(), bytes.Error());
    return {};
}

std::string Get(ByteView data) {
    return Crypto::ToHex(Crypto::Sha1(data));
}

}  // namespace quintrel::HashUtil
