// What a value type is to the engine, in one home: how its word is read into the value, or refused
// with a reason, and how the value is written back as a word. A type is taught to the engine with
// one specialisation of ValueTraits, as the built-in ones below are:
//
//   template <>
//   struct cmdline::ValueTraits<Volume> {
//     static cmdline::Result<Volume, cmdline::Refusal> read(std::string_view word);
//     static std::string write(Volume volume);
//   };
//
// The parser reads each word (and each default) once, with `read`, as the line is parsed, so that a
// refused word is reported where it stands; what `read` gives is what the field gets. A type whose
// value is its word's own text (a text, a path) reads the word into a view of itself, and its value
// is made from the view as the field is filled.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cmdline/result.hpp"
#include "cmdline/text.hpp"

namespace cmdline {

// --- Why a word is no value

// Why a word is no value of a type; the message of an invalid value words it (error_text.cpp).
enum class ValueProblem : std::uint8_t {
  other,        // a type of a program's own, which gives the reason in its own words
  empty,        // a number was wanted, and the word is empty
  not_decimal,  // not an optional '+' and decimal digits
  negative,     // a '-' and digits
  too_large,    // more than the largest number the type reads
  not_utf8,     // a text that is not valid UTF-8
};

// Why a type refused a word, with what the text of the refusal needs beyond the word.
struct Refusal {
  ValueProblem problem = ValueProblem::other;
  std::uint64_t largest = 0;  // too_large: the largest number the type reads
  std::string_view reason{};  // other: the type's own words, in storage that outlives the parse

  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// --- Teaching the engine a type

// What the engine knows of T: `read(word)`, the value of a word or why it has none, as a
// Result<T, Refusal> (or a Result<std::string_view, Refusal> for a type made from its word's
// text); and `write(value)`, the word that reads back as `value`. Optional: `hint`, what a shell
// offers for a value (ValueHint). Specialised once for each value type.
template <class T>
struct ValueTraits;

// What a shell may offer for a value: nothing of its own, the names of files, or of directories.
enum class ValueHint : std::uint8_t { any, file_path, directory };

// A type that a field can hold: one with ValueTraits, made from its default state.
template <class T>
concept ValueType = std::default_initializable<T> && std::movable<T> &&
    requires(std::string_view word, const T& value) {
  ValueTraits<T>::read(word).has_value();
  { ValueTraits<T>::write(value) } -> std::convertible_to<std::string>;
};

// Whether T's read gives a view of the word, from which the value is made: a text or a path.
template <class T>
concept MadeFromItsWord = ValueType<T> && requires(std::string_view word) {
  { ValueTraits<T>::read(word) } -> std::same_as<Result<std::string_view, Refusal>>;
};

// --- What a reading holds while a line is parsed

// A value read into the place of the argument it fills: small enough, and copyable byte for byte.
struct InlineValue {
  static constexpr std::size_t capacity = 16;
  alignas(8) std::array<std::byte, capacity> bytes{};
};
template <class T>
concept HeldInline = std::is_trivially_copyable_v<T> && sizeof(T) <= InlineValue::capacity &&
                     alignof(T) <= alignof(InlineValue);

// A value too large or too rich to be held in place, on the heap: its storage frees what a binding
// does not take (MatchStorage).
struct BoxedValue {
  void* value = nullptr;
  void (*destroy)(void* value) noexcept = nullptr;
  friend bool operator==(const BoxedValue&, const BoxedValue&) = default;
};

// What is held for an argument while a line is parsed: its type's reading of the word (a view of
// the word, a value in place, or a boxed one), a switch's state, or the words of a trailing list of
// a type made from its words; std::monostate: nothing given and no default, or already taken.
using SlotValue = std::variant<std::monostate,
                               std::string_view,
                               bool,
                               std::span<const std::string_view>,
                               InlineValue,
                               BoxedValue>;

// Empties a slot, freeing the value it boxes.
inline void clear(SlotValue& slot) noexcept {
  if (const BoxedValue* box = std::get_if<BoxedValue>(&slot)) {
    // NOLINTNEXTLINE(bugprone-exception-escape): destroy is noexcept by its type
    box->destroy(box->value);
  }
  slot = SlotValue{};
}

// --- A type as the grammar's tables know it

// The words one value type accepts, and how: what the grammar's tables point to for an argument
// of the type, made from its ValueTraits (value_kind below), one for each type, so that a reader
// knows the type of an argument by its kind's address.
struct ValueKind {
  ValueHint hint = ValueHint::any;  // what a shell offers for a value of this kind
  // For a kind that reads unsigned decimals: the largest it reads (a shell checks a number so).
  std::optional<std::uint64_t> largest{};
  // The one reading of a word by this kind: its value, made in `slot`; or false, and why it has
  // none made in `refusal` (which is not touched otherwise).
  bool (*read)(std::string_view word, SlotValue& slot, std::optional<Refusal>& refusal) = nullptr;
  // Reads every word of a list into `slot`: the words themselves, for a type made from its words,
  // else a boxed std::vector<T>; or false, with the place of the word refused in `refused` and why
  // in `refusal`, and nothing made.
  bool (*read_list)(std::span<const std::string_view> words,
                    SlotValue& slot,
                    std::size_t& refused,
                    std::optional<Refusal>& refusal) = nullptr;
  // Whether its values are boxed (BoxedValue), which the storage of a parse must free.
  bool boxes = false;
  // Whether it reads a word into a view of the word (MadeFromItsWord): then a trailing list of it
  // is the words themselves.
  bool made_from_word = false;
};

namespace detail {

template <class T>
void destroy_boxed(void* value) noexcept {
  delete static_cast<T*>(value);  // NOLINT(cppcoreguidelines-owning-memory): a box owns its value
}

template <class T>
constexpr InlineValue held_inline(const T& value) noexcept {
  const auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
  InlineValue held;
  std::ranges::copy(bytes, held.bytes.begin());
  return held;
}

// Flattened, so that the type's own read and what it calls are one function the parser calls.
template <ValueType T>
[[gnu::flatten]] constexpr bool read_as(std::string_view word,
                                        SlotValue& slot,
                                        std::optional<Refusal>& refusal) {
  auto read = ValueTraits<T>::read(word);
  if (!read.has_value()) [[unlikely]] {
    refusal = std::move(read).error();
    return false;
  }
  // Each made whole in its place, with no look at what the slot held before: nothing yet.
  if constexpr (MadeFromItsWord<T>) {
    slot = SlotValue(std::in_place_type<std::string_view>, *read);
  } else if constexpr (HeldInline<T>) {
    slot = SlotValue(std::in_place_type<InlineValue>, held_inline(*read));
  } else if (std::is_constant_evaluated()) {
    slot = SlotValue(std::in_place_type<BoxedValue>);  // a default checked as it is compiled
  } else {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the box owns it until a binding takes it
    slot = SlotValue(std::in_place_type<BoxedValue>,
                     BoxedValue{new T(*std::move(read)), &destroy_boxed<T>});
  }
  return true;
}

template <ValueType T>
[[gnu::flatten]] bool read_list_as(std::span<const std::string_view> words,
                                   SlotValue& slot,
                                   std::size_t& refused,
                                   std::optional<Refusal>& refusal) {
  if constexpr (MadeFromItsWord<T>) {
    for (refused = 0; refused < words.size(); ++refused) {
      auto read = ValueTraits<T>::read(words[refused]);
      if (!read.has_value()) [[unlikely]] {
        refusal = std::move(read).error();
        return false;
      }
    }
    slot = SlotValue(std::in_place_type<std::span<const std::string_view>>, words);
  } else {
    auto values = std::make_unique<std::vector<T>>();
    values->reserve(words.size());
    for (refused = 0; refused < words.size(); ++refused) {
      auto read = ValueTraits<T>::read(words[refused]);
      if (!read.has_value()) {
        refusal = std::move(read).error();
        return false;
      }
      values->emplace_back(*std::move(read));
    }
    slot = SlotValue(std::in_place_type<BoxedValue>,
                     BoxedValue{values.release(), &destroy_boxed<std::vector<T>>});
  }
  return true;
}

template <class T>
constexpr ValueHint hint_of() {
  if constexpr (requires { ValueTraits<T>::hint; }) {
    return ValueTraits<T>::hint;
  } else {
    return ValueHint::any;
  }
}

template <class T>
constexpr std::optional<std::uint64_t> largest_of() {
  if constexpr (std::unsigned_integral<T> && !std::same_as<T, bool>) {
    return std::numeric_limits<T>::max();
  } else {
    return std::nullopt;
  }
}

}  // namespace detail

// The kind of value type T, which the grammar's tables point to.
template <ValueType T>
inline constexpr ValueKind value_kind{
    .hint = detail::hint_of<T>(),
    .largest = detail::largest_of<T>(),
    .read = &detail::read_as<T>,
    .read_list = &detail::read_list_as<T>,
    .boxes = !MadeFromItsWord<T> && !HeldInline<T>,
    .made_from_word = MadeFromItsWord<T>,
};

// --- The types that every grammar can read

// One or more decimal digits and nothing else.
[[nodiscard]] constexpr bool is_digits(std::string_view word) noexcept {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// Strict unsigned decimal: one optional '+', then one or more digits, nothing else, at most `max`.
// Leading zeros are allowed ("010" is ten). A problem is empty, not_decimal, negative or too_large.
[[nodiscard]] constexpr std::variant<std::uint64_t, ValueProblem> parse_decimal(
    std::string_view word, std::uint64_t max) noexcept {
  if (word.empty()) {
    return ValueProblem::empty;
  }
  if (word.front() == '-') {
    return is_digits(word.substr(1)) ? ValueProblem::negative : ValueProblem::not_decimal;
  }
  if (word.front() == '+') {
    word.remove_prefix(1);
  }
  if (!is_digits(word)) {
    return ValueProblem::not_decimal;
  }
  std::uint64_t value = 0;
  // Nineteen digits cannot pass 2^64, so most words need one comparison, not one per digit.
  if (word.size() <= std::numeric_limits<std::uint64_t>::digits10) {
    for (const char c : word) {
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > max) {
      return ValueProblem::too_large;
    }
    return value;
  }
  for (const char c : word) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) {
      return ValueProblem::too_large;
    }
    value = value * 10 + digit;
  }
  return value;
}

// Any valid UTF-8 word, owned.
template <>
struct ValueTraits<std::string> {
  static constexpr Result<std::string_view, Refusal> read(std::string_view word) noexcept {
    if (!is_valid_utf8(word)) {
      return Refusal{.problem = ValueProblem::not_utf8};
    }
    return word;
  }
  static std::string write(const std::string& text) { return text; }
};

// A file name: the bytes of its word, whatever they are.
template <>
struct ValueTraits<std::filesystem::path> {
  static constexpr ValueHint hint = ValueHint::file_path;
  static constexpr Result<std::string_view, Refusal> read(std::string_view word) noexcept {
    return word;
  }
  static std::string write(const std::filesystem::path& path) { return path.native(); }
};

// An unsigned number in plain decimal, within the type's range.
template <std::unsigned_integral Number>
requires(!std::same_as<Number, bool>) struct ValueTraits<Number> {
  static constexpr Result<Number, Refusal> read(std::string_view word) noexcept {
    constexpr std::uint64_t largest = std::numeric_limits<Number>::max();
    const auto parsed = parse_decimal(word, largest);
    if (const std::uint64_t* number = std::get_if<std::uint64_t>(&parsed)) {
      return static_cast<Number>(*number);
    }
    return Refusal{.problem = *std::get_if<ValueProblem>(&parsed), .largest = largest};
  }
  static std::string write(Number number) { return std::to_string(number); }
};

// Why `kind` refuses `word`, or nothing when it reads it; nothing of the reading is kept.
[[nodiscard]] constexpr std::optional<Refusal> refusal(const ValueKind& kind,
                                                       std::string_view word) {
  SlotValue slot;
  std::optional<Refusal> refused;
  if (!kind.read(word, slot, refused)) {
    return refused;
  }
  if (!std::is_constant_evaluated()) {
    clear(slot);
  }
  return std::nullopt;
}

// The kinds of the built-in types, by the names that grammars written as tables use.
inline constexpr const ValueKind& text_kind = value_kind<std::string>;
inline constexpr const ValueKind& path_kind = value_kind<std::filesystem::path>;
template <std::unsigned_integral Number>
inline constexpr const ValueKind& decimal_kind = value_kind<Number>;

}  // namespace cmdline
