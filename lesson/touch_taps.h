#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace lesson {

// A finger on the drawing area: the front end's number for it, the same from
// its landing to its lift, and where it is, in surface pixels.
struct TouchPoint {
    int finger;
    float x;
    float y;
};

// Two or three fingers tapped together on the drawing area: on a touch
// screen or an interactive whiteboard with no keyboard, two take the last
// step back and three bring it again. Every finger lands and lifts within
// kTapTime of the first landing and none moves more than kTapReach from
// where it landed. The first finger's press has reached the tools as the
// pointer's by then: a second finger that lands soon enough, with the first
// still where it landed, makes it a tap, whose press is taken back; a second
// finger on a drag under way leaves the drag alone.
class TouchTaps {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kTapTime = std::chrono::milliseconds(300);
    static constexpr float kTapReach = 8;

    enum class Outcome { kNone, kTapBegins, kUndo, kRedo };

    Outcome Down(const TouchPoint& touch, Clock::time_point now);
    void Move(const TouchPoint& touch);
    Outcome Up(const TouchPoint& touch, Clock::time_point now);
    // The touch screen gave up the fingers: whatever they began is nothing.
    void Cancel();

    // From the landing that made a tap to the last lift, the first finger's
    // pointer events belong to the tap, not to the tools.
    bool tapping() const { return gesture_ == Gesture::kTap || gesture_ == Gesture::kSpoilt; }

  private:
    // One finger that may still become a tap or a drag, a tap, a tap that
    // failed (a finger moved, too slow, too many), or a drag with fingers
    // beside it.
    enum class Gesture { kNone, kOneFinger, kTap, kSpoilt, kDrag };
    struct Finger {
        int id;
        float x;
        float y;
    };

    // The finger's place in fingers_, or their end.
    std::vector<Finger>::iterator Find(int id);

    std::vector<Finger> fingers_;
    Gesture gesture_ = Gesture::kNone;
    Clock::time_point start_{};
    std::size_t most_ = 0;
};

}  // namespace lesson
