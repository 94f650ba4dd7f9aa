// Built twice by the tests: with a Czech caption, which code page 1250 holds,
// it compiles; with a character the code page lacks, the build must fail.
#include "forms/codepage1250.h"

#ifdef OUTSIDE_CODE_PAGE
constexpr forms::Text caption = forms::cp1250("Spojení – půltulviček ✓");
#else
constexpr forms::Text caption = forms::cp1250("Spojení – půltulviček");
#endif

static_assert(caption.size > 0);
