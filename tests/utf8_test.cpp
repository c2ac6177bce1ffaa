// The UTF-8 check, against utf8proc's decoder as a reference, on random byte strings built to
// reach every path: long ASCII runs, runs of two-byte characters, three- and four-byte forms,
// and single bytes of any value (overlong leads, surrogates, continuation bytes, cut sequences).
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <utf8proc.h>

#include "cmdline/text.hpp"

namespace cmdline {
namespace {

bool reference_is_valid(std::string_view bytes) {
  while (!bytes.empty()) {
    utf8proc_int32_t code_point = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                         static_cast<utf8proc_ssize_t>(bytes.size()),
                                         &code_point);
    if (length <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(length));
  }
  return true;
}

std::string encoded(char32_t code_point) {
  std::array<utf8proc_uint8_t, 4> bytes{};
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes.data());
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length)};
}

class Pieces {
 public:
  explicit Pieces(std::uint64_t seed) : engine_(seed) {}

  std::string text() {
    std::string text;
    for (std::size_t pieces = below(12); pieces > 0; --pieces) {
      text += piece();
    }
    return text;
  }

 private:
  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine_);
  }

  std::string piece() {
    switch (below(6)) {
      case 0: return std::string(below(80), static_cast<char>('a' + below(26)));
      case 1: return repeated(encoded(static_cast<char32_t>(0x80 + below(0x780))), below(20));
      case 2: return encoded(static_cast<char32_t>(0x800 + below(0xF800 - 0x800)));
      case 3: return encoded(static_cast<char32_t>(0x10000 + below(0x100000)));
      case 4: return std::string(1, static_cast<char>(below(256)));
      default: {
        std::string cut = encoded(static_cast<char32_t>(0x800 + below(0x10F800)));
        return cut.substr(0, 1 + below(cut.size()));
      }
    }
  }

  static std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (; times > 0; --times) {
      text += unit;
    }
    return text;
  }

  std::mt19937_64 engine_;
};

TEST(Utf8, AgreesWithTheReferenceDecoderOnRandomBytes) {
  Pieces pieces(20261217);
  for (int round = 0; round < 200'000; ++round) {
    const std::string text = pieces.text();
    ASSERT_EQ(is_valid_utf8(text), reference_is_valid(text)) << testing::PrintToString(text);
  }
}

// ASCII is settled a few bytes at a time, with loads that overlap for a short text: one byte
// that is not ASCII must be seen wherever it is, in a text of any length around those blocks.
TEST(Utf8, OneByteAboveAsciiIsSeenAtEveryPlace) {
  for (std::size_t size = 0; size <= 70; ++size) {
    const std::string ascii(size, 'a');
    ASSERT_TRUE(is_ascii(ascii) && is_valid_utf8(ascii)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string text = ascii;
      text[at] = '\x80';  // a continuation byte without a lead
      ASSERT_FALSE(is_ascii(text)) << size << " " << at;
      ASSERT_FALSE(is_valid_utf8(text)) << size << " " << at;
    }
  }
}

// A text shows as itself when no byte of it needs an escape. Printable ASCII is settled eight
// bytes at a time: every other byte value must be seen at every place, around those blocks, and
// so must the byte next to the edge of printable ASCII on either side.
TEST(ShowsAsItself, SeesEveryByteThatNeedsAnEscapeWhereverItIs) {
  for (std::size_t size = 1; size <= 20; ++size) {
    const std::string printable(size, '~');
    ASSERT_TRUE(shows_as_itself(printable)) << size;
    ASSERT_TRUE(shows_as_itself(std::string(size, ' '))) << size;
    for (std::size_t at = 0; at < size; ++at) {
      for (int value = 0; value < 256; ++value) {
        std::string text = printable;
        text[at] = static_cast<char>(value);
        EXPECT_EQ(shows_as_itself(text), value >= ' ' && value <= '~')
            << size << " " << at << " " << value;
      }
    }
  }
  // Beyond ASCII: a letter shows as itself, a control character of the C1 set does not.
  EXPECT_TRUE(shows_as_itself("caf\xc3\xa9 au lait, s'il vous plait"));
  EXPECT_FALSE(shows_as_itself("a line\xc2\x85 and the next, all of it"));
}

TEST(Utf8, IsCheckedAtCompileTimeToo) {
  static_assert(is_valid_utf8("caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80"));
  static_assert(!is_valid_utf8("\xed\xa0\x80"));
  static_assert(!is_valid_utf8("\xc3"));
}

}  // namespace
}  // namespace cmdline
