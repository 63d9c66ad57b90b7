#pragma once

namespace Tavrin {

/// A timer without a clock: its owner passes it each frame's time and learns whether it fires in that frame.
/// Every kind first waits until more than `delay` seconds have gathered.
class TimerBase {
public:
    explicit TimerBase(float delay) : delay(delay) {}
    virtual ~TimerBase() = default;

    /// Back to waiting, and no longer paused.
    virtual void Reset();
    virtual bool Update(float deltaTime) = 0;

    /// What is left of the delay.
    float remain() const;
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    void Kill() { isOver = true; }

    bool isOver = false;
    bool isPause = false;

protected:
    /// Counts the frame, unless the timer is over or paused. Answers whether it counted and the delay has passed.
    bool Gather(float deltaTime);

private:
    float delay;
    float delayTimer = 0;
};

/// Fires once.
class OnceTimer : public TimerBase {
public:
    using TimerBase::TimerBase;
    bool Update(float deltaTime) override;
};

/// Fires in every frame.
class ForeverTimer : public TimerBase {
public:
    using TimerBase::TimerBase;
    bool Update(float deltaTime) override { return Gather(deltaTime); }
};

/// Fires in every frame for `duration` seconds, counted from the start of the frame that passes the delay.
class DurationTimer : public TimerBase {
public:
    DurationTimer(float delay, float duration) : TimerBase(delay), duration(duration) {}
    void Reset() override;
    bool Update(float deltaTime) override;

private:
    float duration;
    float durationTimer = 0;
};

/// Fires whenever more than `repeat` seconds have gathered. The excess is dropped.
class RepeatTimer : public TimerBase {
public:
    RepeatTimer(float delay, float repeat) : TimerBase(delay), repeat(repeat) {}
    void Reset() override;
    bool Update(float deltaTime) override;

private:
    float repeat;
    float repeatTimer = 0;
};

} // namespace Tavrin
