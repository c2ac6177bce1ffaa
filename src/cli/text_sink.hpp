// Where a rendering goes: appended to a string or written to a stream, piece by piece.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kav::cli {

class TextSink {
 public:
  explicit TextSink(std::string& out) noexcept : string_(&out) {}
  explicit TextSink(std::ostream& out) noexcept : stream_(&out) {}
  void operator()(std::string_view piece) const;

 private:
  std::string* string_ = nullptr;
  std::ostream* stream_ = nullptr;
};

// A text as a report shows it: in double quotes, escaped so that it shows on one line.
void render_quoted(TextSink sink, std::string_view bytes);

}  // namespace kav::cli
