// Strict unsigned decimals and the name suggestions of the parser.
#include "cmdline/value.hpp"

#include <gtest/gtest.h>

#include "cmdline/message.hpp"
#include "cmdline/suggest.hpp"

namespace cmdline {
namespace {

constexpr std::uint64_t u64_max = 18446744073709551615U;
// Held in 64 bits, so that it can stand as a row's limit and as the number a row expects.
constexpr std::uint64_t u32_max = 4294967295U;

struct Decimal {
  std::string_view word;
  std::uint64_t max;
  // Two variants are equal when they hold the same alternative with the same value, so a refusal
  // for the wrong reason fails a row just as a wrong number does.
  std::variant<std::uint64_t, ValueProblem> expected;
};

class StrictDecimal : public testing::TestWithParam<Decimal> {};

TEST_P(StrictDecimal, AcceptsDigitsWithOnePlusAndNothingElse) {
  EXPECT_EQ(parse_decimal(GetParam().word, GetParam().max), GetParam().expected) << GetParam().word;
}

// The word's form is judged before its size: the row of nines ending in x is not_decimal, not
// too_large. A minus sign gives negative when digits follow, even for -0, but -x is not_decimal.
// Leading zeros neither make a number octal (010 is 10) nor count towards its size, so the number
// of digits alone cannot settle whether a word is too large.
INSTANTIATE_TEST_SUITE_P(
    Words,
    StrictDecimal,
    testing::Values(Decimal{"0", u64_max, std::uint64_t{0}},
                    Decimal{"010", u64_max, std::uint64_t{10}},
                    Decimal{"+5", u64_max, std::uint64_t{5}},
                    Decimal{"18446744073709551615", u64_max, u64_max},
                    Decimal{"00018446744073709551615", u64_max, u64_max},
                    Decimal{"18446744073709551616", u64_max, ValueProblem::too_large},
                    Decimal{"99999999999999999999999", u64_max, ValueProblem::too_large},
                    Decimal{"9999999999999999999", u64_max, std::uint64_t{9999999999999999999U}},
                    Decimal{"4294967295", u32_max, u32_max},
                    Decimal{"999999999", u32_max, std::uint64_t{999999999}},
                    Decimal{"4294967296", u32_max, ValueProblem::too_large},
                    Decimal{"", u64_max, ValueProblem::empty},
                    Decimal{"+", u64_max, ValueProblem::not_decimal},
                    Decimal{"++5", u64_max, ValueProblem::not_decimal},
                    Decimal{"-5", u64_max, ValueProblem::negative},
                    Decimal{"-0", u64_max, ValueProblem::negative},
                    Decimal{"-x", u64_max, ValueProblem::not_decimal},
                    Decimal{" 5", u64_max, ValueProblem::not_decimal},
                    Decimal{"5 ", u64_max, ValueProblem::not_decimal},
                    Decimal{"0x10", u64_max, ValueProblem::not_decimal},
                    Decimal{"1_000", u64_max, ValueProblem::not_decimal},
                    Decimal{"1e3", u64_max, ValueProblem::not_decimal},
                    Decimal{"99999999999999999999x", u64_max, ValueProblem::not_decimal},
                    Decimal{"\xd9\xa3", u64_max, ValueProblem::not_decimal}));  // Arabic-Indic 3

// What each built-in type reads a word into, with the range of its own type: no refused word
// becomes a value.
template <class T>
std::optional<T> read(std::string_view word) {
  auto read = ValueTraits<T>::read(word);
  // The result is dereferenced on success alone; a refusal becomes nullopt, which the tests can
  // compare with directly.
  return read ? std::optional<T>(T(*read)) : std::nullopt;
}

TEST(ValueTraits, ReadAWordIntoItsTypeOrIntoNothing) {
  EXPECT_EQ(read<std::uint32_t>("4294967295"), u32_max);
  // One past the range: cut to 32 bits this would be 0, so the limit has to be checked before the
  // value is narrowed. 256 does the same for eight bits.
  EXPECT_EQ(read<std::uint32_t>("4294967296"), std::nullopt);
  EXPECT_EQ(read<std::uint8_t>("255"), 255U);
  EXPECT_EQ(read<std::uint8_t>("256"), std::nullopt);
  EXPECT_EQ(read<std::uint64_t>("18446744073709551615"), u64_max);
  EXPECT_EQ(read<std::uint64_t>("soon"), std::nullopt);
  EXPECT_EQ(read<std::uint64_t>("-0"), std::nullopt);
  EXPECT_EQ(read<std::string>("caf\xc3\xa9"), "caf\xc3\xa9");
  // The last byte opens a two-byte character that never ends. A string refuses it, while the path
  // below keeps the same bytes, since a file name need not be UTF-8.
  EXPECT_EQ(read<std::string>("caf\xc3"), std::nullopt);
  EXPECT_EQ(read<std::filesystem::path>("caf\xc3"), std::filesystem::path("caf\xc3"));
  // The refusal is the reason an error message gives.
  const std::optional<Refusal> refused = refusal(decimal_kind<std::uint32_t>, "4294967296");
  // Stops the test here on failure, because the next line dereferences the optional.
  ASSERT_TRUE(refused);
  EXPECT_EQ(refusal_text(*refused), "number too large: the largest allowed is 4294967295");
  EXPECT_FALSE(refusal(decimal_kind<std::uint32_t>, "4294967295"));
}

// And what writes a value back as its word, which reads back as the value.
TEST(ValueTraits, WriteAValueAsTheWordThatReadsItBack) {
  EXPECT_EQ(ValueTraits<std::uint64_t>::write(u64_max), "18446744073709551615");
  // The number has to come out as the digit 0, not as the character whose code is 0, which an
  // eight-bit type can easily turn into.
  EXPECT_EQ(ValueTraits<std::uint8_t>::write(0), "0");
  EXPECT_EQ(ValueTraits<std::string>::write("caf\xc3\xa9 au lait"), "caf\xc3\xa9 au lait");
  EXPECT_EQ(ValueTraits<std::filesystem::path>::write("\xff/x"), "\xff/x");
}

TEST(EditDistance, CountsEditsUpToALimit) {
  EXPECT_EQ(edit_distance("setup", "Setup", 2), 1U);
  EXPECT_EQ(edit_distance("sesion-id", "session-id", 2), 1U);
  EXPECT_EQ(edit_distance("pol", "poll", 2), 1U);
  // Four letters differ place by place, but the count stops at 3. A result above the limit says
  // "too far" and is not a distance.
  EXPECT_EQ(edit_distance("foobar", "doctor", 2), 3U);  // limit + 1: too far to suggest
  // Equal words, yet the answer is limit + 1 because of their length: callers cannot take that
  // result as proof that two words differ.
  EXPECT_EQ(edit_distance(std::string(100, 'a'), std::string(100, 'a'), 2), 3U);  // not compared
}

}  // namespace
}  // namespace cmdline
