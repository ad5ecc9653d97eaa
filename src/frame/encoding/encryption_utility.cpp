#include "frame/encoding/encryption_utility.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

#include "engine/application.h"

namespace EncryptionUtility {
namespace {

enum class Direction { Decrypting = 0, Encrypting = 1 };

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(std::string_view data, std::string_view key, Direction direction) {
    const EVP_CIPHER* cipher = CipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!cipher || !context || data.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) return std::nullopt;

    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(key), nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), output, &bodySize, BytesOf(data), static_cast<int>(data.size())) &&
        EVP_CipherFinal_ex(context.get(), output + bodySize, &tailSize);
    if (!succeeded) return std::nullopt;
    result.resize(bodySize + tailSize);
    return result;
}

}  // namespace

std::optional<std::string> EncryptData(std::string_view data, EncryptType type) {
    return type == EncryptType::File ? Encrypt(data, engine::application::Settings().fileKey) : std::string(data);
}

std::optional<std::string> DecryptData(std::string_view data, EncryptType type) {
    return type == EncryptType::File ? Decrypt(data, engine::application::Settings().fileKey) : std::string(data);
}

std::optional<std::string> Encrypt(std::string_view data, std::string_view key) {
    return RunCipher(data, key, Direction::Encrypting);
}

std::optional<std::string> Decrypt(std::string_view data, std::string_view key) {
    return RunCipher(data, key, Direction::Decrypting);
}

}  // namespace EncryptionUtility
