#pragma once
// The packed form in which requests travel to the update service and its
// answers come back: the bytes are compressed as a gzip stream, encrypted and
// authenticated with AES-256 in GCM mode, and written as lowercase
// hexadecimal digits. A packed text is the 12-byte nonce (24 digits), then the
// ciphertext, then the 16-byte tag. The key (32 bytes) and the 16 bytes of
// additional authenticated data are shared with the service and come from the
// installation's configuration, never from the source.

#include <cstddef>
#include <string>

// The most bytes an unpacked payload may hold. The service's answers are a
// few rows of text or one update package; a payload that inflates past this
// is a fault or an attack and unpacks to nothing, its growth stopped as it
// happens rather than after it has filled the memory.
inline constexpr std::size_t kLargestUnpackedPayloadBytes = std::size_t{16} << 20;

// The most characters a packed text can take to carry a payload of
// kLargestUnpackedPayloadBytes: gzip's stored blocks add 5 bytes to every
// 65,535 and 18 of header and trailer, the nonce and tag 28, every byte two
// digits, plus a few kilobytes of JSON around it. A reply longer than this
// cannot unpack to anything usable and is refused before it is read whole.
inline constexpr std::size_t kLargestPackedReplyBytes =
    2 * (kLargestUnpackedPayloadBytes + kLargestUnpackedPayloadBytes / 65535 * 5 + 64 * 1024) + 4096;

// Packs `bytes` under a fresh random nonce, so that no two messages share a
// key stream. An unusable key or additional data writes the error to stderr
// and gives the nonce digits followed by nothing.
std::string PackPayload(const std::string& bytes, const std::string& key, const std::string& additionalData);

// Unpacks a packed text back into its bytes. A text shorter than 90
// characters gives an empty result without a word; a text that fails to
// verify, or verifies but does not decompress, writes three lines to stderr
// (what failed, the library's message, an empty line) and gives an empty
// result. Characters that are not hexadecimal digits are skipped. A payload
// that would unpack to more than `largestBytes` gives an empty result too.
std::string UnpackPayload(const std::string& packed, const std::string& key, const std::string& additionalData,
                          std::size_t largestBytes = kLargestUnpackedPayloadBytes);

// AES-256-GCM with a 16-byte tag: the ciphertext of `plain` followed by its
// tag. The cipher step of PackPayload, open for checking against published
// test vectors. Throws the library's exception on a bad key or nonce.
std::string SealWithGcm(const std::string& plain, const std::string& key, const std::string& nonce,
                        const std::string& additionalData);

// Lowercase hexadecimal digits of `bytes`, two per byte, no separators.
std::string LowerHex(const std::string& bytes);
