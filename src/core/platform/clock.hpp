#pragma once
// Today's local date, through an interface so that tests can start "in 2024".
namespace zelvo::platform {

struct LocalDate {
    int year = 2000;
    int month = 1; // 1-12
    int day = 1;   // 1-31
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate today() const = 0;
};

// The machine's local date.
class SystemClock : public Clock {
public:
    LocalDate today() const override;
};

// A clock that always shows the same day.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDate date) : date_(date) {}
    LocalDate today() const override { return date_; }
    void set(LocalDate date) { date_ = date; }

private:
    LocalDate date_;
};

} // namespace zelvo::platform
