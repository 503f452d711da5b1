#include "ModelData_HandleReleaser.hxx"

#include <new>

namespace quelt {

namespace {

// The queue of the outermost release on this thread, null when none is running.
thread_local Base_Vector<Base_Handle>* thePending = nullptr;

} // namespace

void ModelData_HandleReleaser::Release(Base_Handle& handle) noexcept
{
    if (handle.IsNull()) {
        return;
    }
    if (thePending) {
        try {
            thePending->push_back(std::move(handle));
            return;
        } catch (const std::bad_alloc&) {
            // Without room in the queue the handle goes at once, nested as in a plain release.
            handle.Nullify();
            return;
        }
    }
    Base_Vector<Base_Handle> pending;
    thePending = &pending;
    Base_Handle released = std::move(handle);
    released.Nullify();
    while (!pending.empty()) {
        Base_Handle next = std::move(pending.back());
        pending.pop_back();
        next.Nullify();
    }
    thePending = nullptr;
}

} // namespace quelt
