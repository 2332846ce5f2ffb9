// The rows of the Fermi-Kurie reports for the pages' defaults: channels 1 to
// 10 whose counts are their numbers, A 1, B 0; Z 9 for the beta- energy
// spectrum (page 20), Z 15 for the beta+ energy and beta- momentum spectra
// (pages 21 and 22). Shared by the physics and the page tests.
#pragma once

namespace kuriereports {

// Rows for page 20 (Z 9). They are tab-separated, right-aligned fields. The first field is the
// channel and the third its count. The second field is the channel minus 0.5; for example, channel
// 1 gives 0.5 and channel 10 gives 9.5.
inline constexpr const char *defaultRows20 = "   1\t     0.5\t       1\t    27.9\n"
                                             "   2\t     1.5\t       2\t    41.3\n"
                                             "   3\t     2.5\t       3\t    50.6\n"
                                             "   4\t     3.5\t       4\t    58.1\n"
                                             "   5\t     4.5\t       5\t    64.3\n"
                                             "   6\t     5.5\t       6\t    69.8\n"
                                             "   7\t     6.5\t       7\t    74.7\n"
                                             "   8\t     7.5\t       8\t    79.1\n"
                                             "   9\t     8.5\t       9\t    83.1\n"
                                             "  10\t     9.5\t      10\t    86.8\n";
// Rows for page 21 (Z 15), with the same first three fields as page 20. Values of 1000 or more are
// printed in exponent form, such as 1.62e+03 in the first row.
inline constexpr const char *defaultRows21 = "   1\t     0.5\t       1\t1.62e+03\n"
                                             "   2\t     1.5\t       2\t     718\n"
                                             "   3\t     2.5\t       3\t     557\n"
                                             "   4\t     3.5\t       4\t     486\n"
                                             "   5\t     4.5\t       5\t     445\n"
                                             "   6\t     5.5\t       6\t     418\n"
                                             "   7\t     6.5\t       7\t     398\n"
                                             "   8\t     7.5\t       8\t     383\n"
                                             "   9\t     8.5\t       9\t     371\n"
                                             "  10\t     9.5\t      10\t     362\n";
// Rows for page 22 (Z 15). The second field here does not follow the channel minus 0.5: it runs
// from 21.5 at channel 1 to 2.38e+03 at channel 10. Being literal text, these rows match a report
// only when its padding and number format are the same.
inline constexpr const char *defaultRows22 = "   1\t    21.5\t       1\t    38.3\n"
                                             "   2\t     170\t       2\t    23.6\n"
                                             "   3\t     396\t       3\t    18.2\n"
                                             "   4\t     656\t       4\t    15.3\n"
                                             "   5\t     932\t       5\t    13.4\n"
                                             "   6\t1.22e+03\t       6\t    12.1\n"
                                             "   7\t 1.5e+03\t       7\t    11.1\n"
                                             "   8\t1.79e+03\t       8\t    10.3\n"
                                             "   9\t2.09e+03\t       9\t    9.66\n"
                                             "  10\t2.38e+03\t      10\t    9.12\n";

} // namespace kuriereports
