#pragma once

namespace quillmoor {

// A process-wide service that tests can replace with a fake.
// Each service defines `real()` in its own .cpp.
template <class Service>
class Seam
{
public:
    static Service &current() { return replacement() ? *replacement() : real(); }

    // Puts `fake` in place of the real service for the guard's lifetime.
    class Guard
    {
    public:
        explicit Guard(Service *fake) : m_previous(replacement()) { replacement() = fake; }
        ~Guard() { replacement() = m_previous; }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        Service *m_previous;
    };

private:
    static Service *&replacement()
    {
        static Service *fake = nullptr;
        return fake;
    }
    static Service &real();
};

} // namespace quillmoor
