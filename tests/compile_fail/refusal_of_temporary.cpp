// The refusal of a reading that is not kept would point into a temporary that is gone by the time
// the refusal is read.
#include "cmdline/value.hpp"

const kav::cmdline::Refusal* refused =
    kav::cmdline::refusal_of(kav::cmdline::text_kind.convert("\xff"));
