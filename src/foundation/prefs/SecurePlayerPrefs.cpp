#include "foundation/prefs/SecurePlayerPrefs.h"

#include "foundation/build/ServiceSettings.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/text/Base64.h"

#include <openssl/evp.h>

namespace {

// The log never shows a protected value, in either form.
constexpr std::string_view hidden = "hidden";

enum class Direction { decipher, encipher };

// Two-key Triple-DES in ECB mode with PKCS#7 padding. Throws on failure.
Bytes runCipher(const Bytes& input, Direction direction)
{
    const Bytes key = SecurePlayerPrefs::HashStringToByte(SecurePlayerPrefs::ENCRYPTION_KEY());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(cipher.get(), EVP_des_ede_ecb(), key.data(), nullptr, direction == Direction::encipher) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), countOf(input)) ||
        !EVP_CipherFinal(cipher.get(), output.data() + body, &tail))
        throw std::runtime_error("the cipher refused the data");
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

template <class Number>
Number numberOrZero(std::string_view text)
{
    Number number = 0;
    parseNumber(text, number);
    return number;
}

void store(std::string_view key, const std::string& enciphered)
{
    LocalPlayerPrefs::SetString(SecurePlayerPrefs::HashString(key), enciphered);
}

std::string stored(std::string_view key)
{
    return LocalPlayerPrefs::GetString(SecurePlayerPrefs::HashString(key));
}

} // namespace

const std::string& SecurePlayerPrefs::ENCRYPTION_KEY()
{
    return ServiceSettings::get().encryptionKey;
}

Bytes SecurePlayerPrefs::HashStringToByte(std::string_view stringToHash)
{
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(stringToHash.data(), stringToHash.size(), digest.data(), &size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    digest.resize(size);
    return digest;
}

std::string SecurePlayerPrefs::HashString(std::string_view stringToHash)
{
    return Base64::encode(HashStringToByte(stringToHash));
}

std::string SecurePlayerPrefs::Encrypt(std::string_view stringToEncrypt)
{
    try {
        return Base64::encode(runCipher({stringToEncrypt.begin(), stringToEncrypt.end()}, Direction::encipher));
    } catch (const std::exception& failure) {
        Log::warning("Error encrypting string [{}]. Error:\n{}", hidden, failure.what());
        return {};
    }
}

std::string SecurePlayerPrefs::Decrypt(std::string_view stringToDecrypt)
{
    try {
        const Bytes plain = runCipher(Base64::decode(stringToDecrypt), Direction::decipher);
        return {plain.begin(), plain.end()};
    } catch (const std::exception& failure) {
        Log::warning("Error decrypting string [{}]. Error:\n{}", hidden, failure.what());
        return {};
    }
}

std::string SecurePlayerPrefs::EncryptPlayerPrefsValue(std::string_view PlayerPrefsValue)
{
    return Encrypt(std::string(ENCRYPTION_PREFIX).append(PlayerPrefsValue));
}

std::string SecurePlayerPrefs::EncryptPlayerPrefsValueInt(int PlayerPrefsValue)
{
    return EncryptPlayerPrefsValue(std::to_string(PlayerPrefsValue));
}

std::string SecurePlayerPrefs::EncryptPlayerPrefsValueFloat(float PlayerPrefsValue)
{
    // With as many digits as it takes to read the same float back.
    return EncryptPlayerPrefsValue(fmt::format("{}", PlayerPrefsValue));
}

std::string SecurePlayerPrefs::DecryptPlayerPrefsValue(std::string_view encryptedPlayerPrefsValue)
{
    const std::string plain = Decrypt(encryptedPlayerPrefsValue);
    if (plain.starts_with(ENCRYPTION_PREFIX))
        return plain.substr(ENCRYPTION_PREFIX.size());
    Log::error("PlayerPrefs value does not start with the correct prefix! Was probably modified externally! "
               "Stored value = [{0}], decrypted value = [{0}].",
               hidden);
    return {};
}

int SecurePlayerPrefs::DecryptPlayerPrefsValueInt(std::string_view encryptedPlayerPrefsValue)
{
    return numberOrZero<int>(DecryptPlayerPrefsValue(encryptedPlayerPrefsValue));
}

float SecurePlayerPrefs::DecryptPlayerPrefsValueFloat(std::string_view encryptedPlayerPrefsValue)
{
    return numberOrZero<float>(DecryptPlayerPrefsValue(encryptedPlayerPrefsValue));
}

void SecurePlayerPrefs::SetFloat(std::string_view a_Key, float a_Value)
{
    store(a_Key, EncryptPlayerPrefsValueFloat(a_Value));
}

void SecurePlayerPrefs::SetInt(std::string_view a_Key, int a_Value)
{
    store(a_Key, EncryptPlayerPrefsValueInt(a_Value));
}

void SecurePlayerPrefs::SetString(std::string_view a_Key, std::string_view a_Value)
{
    store(a_Key, EncryptPlayerPrefsValue(a_Value));
}

float SecurePlayerPrefs::GetFloat(std::string_view a_Key, float a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValueFloat(stored(a_Key)) : a_DefaultValue;
}

int SecurePlayerPrefs::GetInt(std::string_view a_Key, int a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValueInt(stored(a_Key)) : a_DefaultValue;
}

std::string SecurePlayerPrefs::GetString(std::string_view a_Key, std::string_view a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValue(stored(a_Key)) : std::string(a_DefaultValue);
}

bool SecurePlayerPrefs::HasKey(std::string_view a_Key)
{
    return LocalPlayerPrefs::HasKey(HashString(a_Key));
}

void SecurePlayerPrefs::Save()
{
    LocalPlayerPrefs::Save();
}

void SecurePlayerPrefs::DeleteKey(std::string_view a_Key)
{
    LocalPlayerPrefs::DeleteKey(HashString(a_Key));
}

void SecurePlayerPrefs::DeleteAll()
{
    LocalPlayerPrefs::DeleteAll();
}
