// The one cipher of the game. It keeps levels, tables and the league roster from casual reading and
// editing. Key and IV never change, so equal bytes give equal ciphertext; the debug lock relies on that.
#pragma once

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel::DataTool {

Bytes Encrypt(ByteView plainBytes);
Result<Bytes> Decrypt(ByteView encryptedBytes);

// The same with the ciphertext as Base64.
std::string EncryptToString(ByteView byteData);
std::string Encrypt(std::string_view data);
Result<std::string> Decrypt(std::string_view data);
/// Empty for text that does not decipher.
Bytes DecryptToBytes(std::string_view data);

/// The SHA-256 of the string, cut or filled with zeros to `keySize` bits.
Bytes GenerateKey(std::string_view keyString, int keySize);

}  // namespace quintrel::DataTool
