// Office keys (Dienststellenschluessel) of the federal employment agency
// accepted in the termination data of the employment certificate, as ints in
// ascending order (030 is 30). Only membership counts, so the published order
// is not kept.
#ifndef TVR_CORE_TABLES_DIENSTSTELLEN_LIST2_H
#define TVR_CORE_TABLES_DIENSTSTELLEN_LIST2_H

#include <algorithm>
#include <array>

namespace tvr::tables {

inline constexpr std::array<int, 156> kDienststellenList2 = {{
    30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  41,  42,  43,  44,  45,  46,  47,  48,  71,  72,
    73,  74,  75,  76,  77,  78,  79,  80,  92,  93,  94,  95,  96,  97,  98,  111, 115, 119, 123, 127,
    131, 135, 139, 211, 214, 221, 224, 231, 234, 237, 241, 244, 251, 257, 261, 264, 267, 274, 277, 311,
    315, 317, 321, 323, 325, 327, 331, 333, 337, 341, 343, 345, 347, 351, 353, 355, 357, 361, 364, 365,
    367, 371, 373, 375, 377, 381, 383, 387, 391, 411, 415, 419, 427, 431, 433, 435, 439, 443, 447, 451,
    459, 511, 515, 519, 523, 527, 535, 543, 547, 555, 563, 611, 614, 617, 621, 624, 627, 631, 634, 637,
    641, 644, 647, 651, 664, 671, 674, 677, 684, 687, 711, 715, 723, 727, 729, 735, 739, 743, 747, 751,
    759, 811, 815, 819, 823, 827, 831, 835, 843, 847, 855, 859, 863, 922, 955, 962,
}};
static_assert(std::ranges::is_sorted(kDienststellenList2));
static_assert(std::ranges::adjacent_find(kDienststellenList2) == kDienststellenList2.end());

}  // namespace tvr::tables

#endif
