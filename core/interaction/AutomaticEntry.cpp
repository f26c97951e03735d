// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AutomaticEntry.h"

#include "AnimationHost.h"
#include "Arithmetic.h"
#include "DeviceState.h"
#include "HitColours.h"

namespace {

constexpr int Digits = 16;        // a column holds 0 .. 15
constexpr int LastColumn = 15;    // carries and borrows stop at column 15
constexpr int LastSeenColumn = 8; // columns 9 .. 15 have no window and no slider shown
constexpr int PixelsPerFrame = 2;

enum class Direction { Up, Down };

// An entry's own values: the column it works on, which moves left with every
// carry or borrow passed on, and the face it was started on.
class Entry {
public:
    Entry(DeviceState& state, AnimationHost& host)
        : state_(state), host_(host), addition_(state.AdditionSide) {}

    void Run(int column, int amount);

private:
    void Slide(int column, Direction direction, double limit);
    void ShowStep();
    void NextColumnStep(int carry);
    void CarryRipple();
    void BorrowRipple();

    DeviceState& state_;
    AnimationHost& host_;
    const bool addition_;
    int column_ = 0;
    int carry_ = 0; // +1 on the addition face, -1 on the subtraction face
};

// The slider of `column` travels through `limit` pixels, two a frame, the frame at
// rest first. The window handles its messages after every frame, so a clearing
// may run meanwhile; the slide then simply goes on.
void Entry::Slide(int column, Direction direction, double limit) {
    const AnimationHost::Frame frame =
        column <= LastSeenColumn ? AnimationHost::Frame::Seen : AnimationHost::Frame::Unseen;
    int travelled = 0;
    do {
        state_.SliderOffset[column] = direction == Direction::Up ? travelled : -travelled;
        travelled += PixelsPerFrame;
        host_.ShowFrame(frame);
        host_.ProcessMessages();
    } while (travelled <= limit);
}

void Entry::ShowStep() {
    host_.ShowFrame(column_ <= LastSeenColumn ? AnimationHost::Frame::Seen
                                              : AnimationHost::Frame::Unseen);
    host_.ProcessMessages();
}

// The next column's slider moves one step down, and its value changes by the
// face's carry: +1 when adding, -1 when subtracting.
void Entry::NextColumnStep(int carry) {
    const int next = column_ + 1;
    Slide(next, Direction::Down, state_.StepHeight);
    state_.SliderValue[next] += carry;
    state_.SliderOffset[next] = 0;
    column_ = next;
}

void Entry::CarryRipple() {
    while (state_.SliderValue[column_] > Digits - 1 && column_ < LastColumn) {
        Slide(column_, addition_ ? Direction::Up : Direction::Down, Digits * state_.StepHeight);
        state_.SliderValue[column_] = 0;
        state_.SliderOffset[column_] = 0;
        ShowStep();
        NextColumnStep(carry_);
    }
}

void Entry::BorrowRipple() {
    while (state_.SliderValue[column_] < 0 && column_ < LastColumn) {
        Slide(column_, addition_ ? Direction::Down : Direction::Up, Digits * state_.StepHeight);
        state_.SliderValue[column_] = Digits - 1;
        state_.SliderOffset[column_] = 0;
        ShowStep();
        NextColumnStep(carry_);
    }
}

void Entry::Run(int column, int amount) {
    const AnimationPace::Running running(host_.Pace(), AnimationPace::Input::Handled);
    state_.Busy = true;
    column_ = column;
    const int value = state_.SliderValue[column];
    const bool passesOver = addition_ ? value + amount > Digits - 1 : value - amount < 0;
    if (!passesOver) {
        // A plain stroke: the slider travels down by the digit.
        Slide(column, Direction::Down, amount * state_.StepHeight);
        state_.SliderValue[column] += addition_ ? amount : -amount;
        state_.SliderOffset[column] = 0;
        return;
    }
    // Over F or under 0: the slider travels up by the rest to 16 instead, and
    // the next column takes the carry or the borrow. The change applies to the
    // value as it stands after the slide, which a clearing may have changed.
    Slide(column, Direction::Up, (Digits - amount) * state_.StepHeight);
    state_.SliderValue[column] += addition_ ? amount - Digits : Digits - amount;
    state_.SliderOffset[column] = 0;
    ShowStep();
    carry_ = addition_ ? 1 : -1;
    NextColumnStep(carry_);
    CarryRipple();
    BorrowRipple();
}

} // namespace

std::optional<int> AmountAt(const DeviceState& state, int y) {
    if (state.StepHeight == 0.0) {
        return std::nullopt;
    }
    return Round((state.MainSlotBottom - y) / state.StepHeight);
}

void AutomaticEntry(DeviceState& state, AnimationHost& host, int column, int amount) {
    Entry(state, host).Run(column, amount);
}

void AutomaticBranch(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y) {
    if (state.Busy) {
        return; // presses are not queued
    }
    const std::optional<int> column = HitColours::MainSlotColumn(colour);
    const std::optional<int> amount = AmountAt(state, y);
    if (column && amount && *column<LastColumn&& * amount> 0 && *amount < Digits) {
        AutomaticEntry(state, host, *column, *amount);
    }
    host.Repaint();
    state.Busy = false;
}
