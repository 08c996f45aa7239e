#pragma once
// The digests that name the customer to the update service: SHA-256 written
// as lowercase hexadecimal digits, and the company identifier made by
// applying it repeatedly to the installation's identifier texts.

#include <string>

// SHA-256 (FIPS 180-4) of `bytes` as 64 lowercase hexadecimal digits.
std::string Sha256Hex(const std::string& bytes);

// Joins second, first and third (in that order) and replaces the text 2^n
// times by its Sha256Hex; the first digest is over the joined text, every
// further one over the 64 digits before it. A negative n applies no digest
// and gives the joined text itself.
std::string BuildIteratedDigest(std::string first, std::string second, std::string third, int n);
