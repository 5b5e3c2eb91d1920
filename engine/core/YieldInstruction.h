// What a task waits on between frames.
#pragma once

#include <functional>

namespace engine {

class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    // Checked once per frame; the waiting task resumes in the first frame this is false.
    virtual bool KeepWaiting() const = 0;
};

// Resumes in the next frame.
class WaitForFrame final : public YieldInstruction {
public:
    bool KeepWaiting() const override { return false; }
};

// Resumes once the given seconds of scaled game time have passed.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds);
    bool KeepWaiting() const override;

private:
    double m_Until;
};

// Resumes once the given seconds of real time have passed, whatever the time scale.
class WaitForSecondsRealtime final : public YieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds);
    bool KeepWaiting() const override;

private:
    double m_Until;
};

// Resumes in the first frame the predicate holds.
class WaitUntil final : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool KeepWaiting() const override { return !m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// Resumes in the first frame the predicate no longer holds.
class WaitWhile final : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool KeepWaiting() const override { return m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

}  // namespace engine
