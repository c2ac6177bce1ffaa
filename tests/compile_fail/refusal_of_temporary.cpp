// The refusal of a reading that is not kept would point into a temporary that is gone by the time
// the refusal is read.
#include "cmdline/value.hpp"

const cmdline::Refusal* refused = cmdline::refusal_of(cmdline::text_kind.read("\xff"));
