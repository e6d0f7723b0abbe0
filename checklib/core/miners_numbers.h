// The establishment numbers of the miners' health insurer and its offices,
// which several procedures' contribution rules exempt or single out (DEUEV's
// contribution rules, euBP's statement amounts).
#ifndef TVR_CORE_MINERS_NUMBERS_H
#define TVR_CORE_MINERS_NUMBERS_H

namespace tvr {

inline constexpr int kMinersKk = 98000006;          // the miners' health insurer; collects marginal employment's contributions
inline constexpr int kMinersKkFirst = 98000001;     // the miners' health insurer's first number
inline constexpr int kMinersDataOffice = 98094032;  // the miners' insurer's data-acceptance office
inline constexpr int kMinersDataOffice2 = 98094037;
inline constexpr int kMinersOffice = 99086875;      // a miners' office that reports as the insurer does

}  // namespace tvr

#endif
