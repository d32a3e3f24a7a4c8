#pragma once
// The automatic choice of a week's chairman, reader or host: among those who may take the duty
// that week, the one who has waited longest since he last held it, someone who never held it
// first of all.
#include <cstdint>

namespace zelvo::data {
class CZvDoc;
struct WeekRecord;
} // namespace zelvo::data

namespace zelvo::planning {

enum class RotationDuty { Chairman, Reader, Host };

// The oldest week the look-back reaches (week index).
inline constexpr unsigned kRotationLookBackFloor = 101;

// The week record's key for the duty.
std::uint16_t dutyKeyOf(const data::WeekRecord& week, RotationDuty duty);
void setDutyKey(data::WeekRecord& week, RotationDuty duty, std::uint16_t key);

// Whether the week wants the duty at all: never in a convention week; in a service or
// other-event week only with its planned bit (chairman 0x10, host 0x20, reader 0x40).
bool rotationPermitted(std::uint16_t weekFlags, RotationDuty duty);

// The key chosen for the week, or 0 for nobody. Chairman and reader: home brothers with the
// duty bit who are not suspended, are available in the week and hold no duty of any kind in
// it, in the order of the home brother list. Host: every host whose stored name does not begin
// with "~", in host-table order.
std::uint16_t automaticChoice(const data::CZvDoc& doc, RotationDuty duty, unsigned weekIndex);

} // namespace zelvo::planning
