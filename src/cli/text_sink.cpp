/*
 * Passes each piece to the one target its constructor set, and puts quotes around escaped text
 * through that same sink.
 */
#include "cli/text_sink.hpp"

#include <ostream>

#include "cmdline/text.hpp"

namespace kav::cli {

void TextSink::operator()(std::string_view piece) const {
  if (string_ != nullptr) {
    string_->append(piece);
  } else {
    stream_->write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
}

void render_quoted(TextSink sink, std::string_view bytes) {
  sink("\"");
  cmdline::write_escaped(sink, bytes);
  sink("\"");
}

}  // namespace kav::cli
