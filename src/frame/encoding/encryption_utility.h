// The cipher of the stored files: AES in ECB mode with PKCS#7 padding, and no header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class EncryptType : int { None, File };

// Bytes travel in strings. Every failure gives nothing; none throws or logs.
namespace EncryptionUtility {

inline void Initialize() {}

// File uses the file key of the settings; None leaves the data as it is.
std::optional<std::string> EncryptData(std::string_view data, EncryptType type);
std::optional<std::string> DecryptData(std::string_view data, EncryptType type);

// The key has 16, 24 or 32 bytes.
std::optional<std::string> Encrypt(std::string_view data, std::string_view key);
std::optional<std::string> Decrypt(std::string_view data, std::string_view key);

}  // namespace EncryptionUtility
