// Office keys (Dienststellenschluessel) of the federal employment agency
// accepted in the notice and dismissal data of the monthly earnings report, as
// ints in ascending order (031 is 31).
#ifndef TVR_CORE_TABLES_DIENSTSTELLEN_LIST1_H
#define TVR_CORE_TABLES_DIENSTSTELLEN_LIST1_H

#include <algorithm>
#include <array>

namespace tvr::tables {

inline constexpr std::array<int, 178> kDienststellenList1 = {{
    31,  32,  33,  34,  35,  36,  37,  38,  39,  42,  43,  44,  45,  46,  47,  48,  49,  70,  71,  72,
    73,  74,  75,  76,  77,  78,  79,  92,  93,  94,  95,  96,  97,  98,  111, 115, 119, 123, 127, 131,
    135, 139, 211, 214, 217, 221, 224, 227, 231, 234, 237, 241, 244, 247, 251, 254, 257, 261, 264, 267,
    271, 274, 277, 281, 311, 313, 315, 317, 321, 323, 325, 327, 331, 333, 335, 337, 341, 343, 345, 347,
    351, 353, 355, 357, 361, 363, 365, 367, 371, 373, 375, 377, 381, 383, 385, 387, 391, 411, 415, 419,
    423, 427, 431, 435, 439, 443, 447, 451, 455, 459, 511, 515, 519, 523, 527, 531, 535, 539, 543, 547,
    551, 555, 559, 563, 611, 614, 617, 621, 624, 627, 631, 634, 637, 641, 644, 647, 651, 654, 657, 661,
    664, 667, 671, 674, 677, 681, 684, 687, 711, 715, 719, 723, 727, 731, 735, 739, 743, 747, 751, 755,
    759, 811, 815, 819, 823, 827, 831, 835, 839, 843, 847, 851, 855, 859, 863, 922, 955, 962,
}};
static_assert(std::ranges::is_sorted(kDienststellenList1));
static_assert(std::ranges::adjacent_find(kDienststellenList1) == kDienststellenList1.end());

}  // namespace tvr::tables

#endif
