#pragma once

#include <cstdint>

/// Whether the connected controllers accept the access code, and the code itself. One object lives for
/// the whole run, zeroed at start-up; every request carries Code(). The status bar's key and lock
/// indicator reads it.
class AccessState
{
public:
    /// Refused codes after which the access-code prompt is no longer offered.
    static constexpr int kMaxPromptedFailures = 3;

    /// A reply carried the access status 'v'.
    bool Granted() const { return m_granted; }
    /// The user typed a code that no reply has confirmed yet, or the code was changed successfully.
    bool Entered() const { return m_entered; }
    /// Replies that refused the code since the last one that accepted it.
    int Failures() const { return m_failures; }
    /// The code sent in every request (0 until the user enters one).
    uint16_t Code() const { return m_code; }

    /// Whether a command that needs access must ask for a code before it runs.
    bool NeedsCode() const { return !m_granted && !m_entered; }
    /// Whether the prompt may still be shown: not after more than kMaxPromptedFailures refusals.
    bool MayPrompt() const { return m_failures <= kMaxPromptedFailures; }
    /// The lock of the status bar: too many refusals, no more prompts.
    bool Locked() const { return !MayPrompt(); }

    /// The user typed `code` in the prompt.
    void Enter(uint16_t code)
    {
        m_entered = true;
        m_code = code;
    }
    /// The controller took the new code `code`: it is sent from now on.
    void CodeChanged(uint16_t code) { Enter(code); }
    /// A reply carried the access status 'v'.
    void Accepted()
    {
        m_granted = true;
        m_entered = false;
        m_failures = 0;
    }
    /// A reply carried another access status.
    void Refused()
    {
        m_granted = false;
        m_entered = false;
        ++m_failures;
    }

private:
    bool m_granted = false;
    bool m_entered = false;
    int m_failures = 0;
    uint16_t m_code = 0;
};
