/*
 * Follows the fingers through one gesture, from the first landing to the last lift, and judges by
 * their number, time and travel whether it was a tap. Down and Up both measure time from the first
 * landing. A spoilt tap stays spoilt until the last lift or Cancel clears the state.
 */
#include "touch_taps.h"

#include <algorithm>
#include <cmath>

namespace lesson {

namespace {

constexpr std::size_t kUndoFingers = 2;
constexpr std::size_t kRedoFingers = 3;

}  // namespace

std::vector<TouchTaps::Finger>::iterator TouchTaps::Find(int id) {
    return std::find_if(fingers_.begin(), fingers_.end(),
                        [id](const Finger& finger) { return finger.id == id; });
}

TouchTaps::Outcome TouchTaps::Down(const TouchPoint& touch, Clock::time_point now) {
    if (Find(touch.finger) != fingers_.end()) return Outcome::kNone;
    fingers_.push_back({touch.finger, touch.x, touch.y});
    // The peak is kept because fingers_ is empty when the last lift is judged.
    most_ = std::max(most_, fingers_.size());
    if (fingers_.size() == 1) {
        gesture_ = Gesture::kOneFinger;
        start_ = now;
        return Outcome::kNone;
    }
    const bool soonEnough = now - start_ <= kTapTime;
    if (gesture_ == Gesture::kOneFinger) {
        gesture_ = soonEnough ? Gesture::kTap : Gesture::kDrag;
        return soonEnough ? Outcome::kTapBegins : Outcome::kNone;
    }
    if (gesture_ == Gesture::kTap && (!soonEnough || most_ > kRedoFingers)) {
        gesture_ = Gesture::kSpoilt;
    }
    return Outcome::kNone;
}

void TouchTaps::Move(const TouchPoint& touch) {
    const auto finger = Find(touch.finger);
    if (finger == fingers_.end()) return;
    // The stored place stays that of the landing, so slow creeping adds up too.
    if (std::hypot(touch.x - finger->x, touch.y - finger->y) <= kTapReach) return;
    if (gesture_ == Gesture::kOneFinger) gesture_ = Gesture::kDrag;
    if (gesture_ == Gesture::kTap) gesture_ = Gesture::kSpoilt;
}

TouchTaps::Outcome TouchTaps::Up(const TouchPoint& touch, Clock::time_point now) {
    const auto finger = Find(touch.finger);
    if (finger == fingers_.end()) return Outcome::kNone;
    // The lift's own place can still spoil the tap; Move leaves fingers_ unchanged, so the
    // iterator stays valid for the erase.
    Move(touch);
    fingers_.erase(finger);
    if (gesture_ == Gesture::kTap && now - start_ > kTapTime) gesture_ = Gesture::kSpoilt;
    if (!fingers_.empty()) return Outcome::kNone;
    // Read before Cancel, which resets both.
    const bool tapped = gesture_ == Gesture::kTap;
    const std::size_t most = most_;
    Cancel();
    if (tapped && most == kUndoFingers) return Outcome::kUndo;
    if (tapped && most == kRedoFingers) return Outcome::kRedo;
    return Outcome::kNone;
}

void TouchTaps::Cancel() {
    fingers_.clear();
    gesture_ = Gesture::kNone;
    most_ = 0;
}

}  // namespace lesson
