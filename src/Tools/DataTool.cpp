/*
 * Wraps AES for bytes and for Base64 text, with one key and IV shared by all calls. Text is
 * encrypted and then encoded, and DecryptBase64 undoes this in reverse for both text readers.
 */
#include "Tools/DataTool.h"

#include "Base/BuildSettings.h"
#include "Engine/Services/Crypto.h"

namespace quintrel::DataTool {

namespace {

struct KeyMaterial {
    Crypto::AesKey Key;
    Crypto::AesIv Iv;
};

// Derived on the first call and kept for the rest of the run.
const KeyMaterial& InitKey() {
    static const KeyMaterial material = [] {
        KeyMaterial made{};
        // Asking for the array's size in bits makes GenerateKey return exactly as many bytes as
        // the array holds.
        std::ranges::copy(GenerateKey(BuildSettings::CipherKey, Count(made.Key) * 8), made.Key.begin());
        std::ranges::copy(GenerateKey(BuildSettings::CipherIv, Count(made.Iv) * 8), made.Iv.begin());
        return made;
    }();
    return material;
}

Result<Bytes> DecryptBase64(std::string_view data) {
    const Result<Bytes> encrypted = Crypto::FromBase64(data);
    return encrypted ? Decrypt(*encrypted) : encrypted;
}

}  // namespace

Bytes Encrypt(ByteView plainBytes) {
    return Crypto::AesEncrypt(plainBytes, InitKey().Key, InitKey().Iv);
}

Result<Bytes> Decrypt(ByteView encryptedBytes) {
    return Crypto::AesDecrypt(encryptedBytes, InitKey().Key, InitKey().Iv);
}

std::string EncryptToString(ByteView byteData) {
    return Crypto::ToBase64(Encrypt(byteData));
}

std::string Encrypt(std::string_view data) {
    return EncryptToString(AsBytes(data));
}

Result<std::string> Decrypt(std::string_view data) {
    const Result<Bytes> plain = DecryptBase64(data);
    if (!plain) return Failure{plain.Error()};
    return std::string(AsText(*plain));
}

Bytes DecryptToBytes(std::string_view data) {
    Result<Bytes> plain = DecryptBase64(data);
    // An empty result can also mean that the plain data was empty; Decrypt tells the two apart.
    return plain ? std::move(*plain) : Bytes{};
}

Bytes GenerateKey(std::string_view keyString, int keySize) {
    Bytes key = Crypto::Sha256(AsBytes(keyString));
    // The hash has 32 bytes, so 128 bits keep the first 16.
    key.resize(keySize / 8);
    return key;
}

}  // namespace quintrel::DataTool
