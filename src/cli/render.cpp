#include "cli/render.hpp"

#include <array>
#include <charconv>
#include <ostream>

#include "cli/cmdline/text.hpp"
#include "cli/grammar.hpp"

namespace kav::cli {
namespace {

void render_quoted(TextSink sink, std::string_view bytes) {
  sink("\"");
  cmdline::write_escaped(sink, bytes);
  sink("\"");
}

template <class T>
void render_fields(TextSink sink, const T& value) {
  sink(declaration_t<T>::variant_name);
  if constexpr (decl::field_count<T>() > 0) {
    sink(" { ");
    bool first = true;
    decl::for_each_arg(declaration<T>, [&](const auto& arg) {
      using F = typename std::remove_cvref_t<decltype(arg)>::field;
      sink(first ? "" : ", ");
      first = false;
      sink(F::id);
      sink(": ");
      render_value(sink, value.*F::member);
    });
    sink(" }");
  }
}

template <class Enum>
void render_enumeration(TextSink sink, const Enum& command) {
  std::visit([sink](const auto& alternative) { render_fields(sink, alternative); }, command);
}

template <class Enum>
std::string enumeration_text(const Enum& command) {
  std::string out;
  render_enumeration(TextSink(out), command);
  return out;
}

}  // namespace

void TextSink::operator()(std::string_view piece) const {
  if (string_ != nullptr) {
    string_->append(piece);
  } else {
    stream_->write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
}

void render(TextSink sink, const Commands& command) {
  render_enumeration(sink, command);
}
void render(TextSink sink, const LiveCommands& command) {
  render_enumeration(sink, command);
}
std::string to_string(const Commands& command) {
  return enumeration_text(command);
}
std::string to_string(const LiveCommands& command) {
  return enumeration_text(command);
}

std::ostream& operator<<(std::ostream& out, const Commands& command) {
  render(TextSink(out), command);
  return out;
}

std::ostream& operator<<(std::ostream& out, const LiveCommands& command) {
  render(TextSink(out), command);
  return out;
}

void render_value(TextSink sink, const std::string& text) {
  render_quoted(sink, text);
}

void render_value(TextSink sink, const std::filesystem::path& path) {
  render_quoted(sink, path.native());
}

void render_value(TextSink sink, bool flag) {
  sink(flag ? "true" : "false");
}

void render_value(TextSink sink, std::uint64_t number) {
  std::array<char, 20> digits{};
  auto* const end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  sink(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void render_value(TextSink sink, std::uint32_t number) {
  render_value(sink, static_cast<std::uint64_t>(number));
}

void render_value(TextSink sink, const std::vector<std::string>& texts) {
  sink("[");
  for (std::size_t index = 0; index < texts.size(); ++index) {
    sink(index == 0 ? "" : ", ");
    render_quoted(sink, texts[index]);
  }
  sink("]");
}

void render_value(TextSink sink, const LiveCommands& command) {
  render(sink, command);
}

}  // namespace kav::cli
