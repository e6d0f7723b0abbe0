// DSER, the employer's claim for the reimbursement of sick pay, employment-ban
// pay or the maternity-benefit supplement: its fixed lengths.
#ifndef TVR_EMPLOYER_AAG_DSER_H
#define TVR_EMPLOYER_AAG_DSER_H

namespace tvr::aag {

// The fixed part of versions 01 to 03 and of versions 04 and 05, and the least
// bytes of each with RecordFlags 1. Which one a claim must have goes by the
// processing date: the shorter before 20160331.
inline constexpr int kDserLength = 223;
inline constexpr int kDserMinimum = 199;
inline constexpr int kDserV04Length = 455;
inline constexpr int kDserV04Minimum = 355;

}  // namespace tvr::aag

#endif
