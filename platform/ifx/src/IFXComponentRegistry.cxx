/*
 * Keeps a counted table that maps class identifiers to factory functions and creates components
 * from it. The first successful Start allocates and fills the table, later ones only raise the
 * count, and the Stop that brings the count back to zero frees it. CreateComponent therefore works
 * only between the two.
 */
#include <IFXComponentRegistry.hxx>

#include <IFXIdentifiers.hxx>
#include <IFXMemory.hxx>

#include "CIFXComponentFactories.hxx"

#include <cstddef>
#include <mutex>
#include <new>

namespace {

using Factory = IFXResult (*)(const IFXGUID& interfaceId, void** out);

struct Registration
{
    IFXGUID classId;
    Factory factory;
};

// Must match the list in Start: a longer list would not compile, and a shorter one would leave
// entries with a null factory.
constexpr std::size_t BuiltInCount = 8;

struct RegistryTable
{
    Registration entries[BuiltInCount];
};

// Start, Stop and the look-up of CreateComponent may come from several threads at once (scenes of
// separate exports); the lock covers the count and the table. Factories run outside it: they are
// plain functions that stay valid after the table is gone.
std::mutex registryMutex;
// Above zero exactly while table is non-null, outside the lock.
std::uint32_t startCount = 0;
RegistryTable* table = nullptr;

} // namespace

IFXResult IFXComponentRegistry::Start()
{
    const std::lock_guard<std::mutex> lock(registryMutex);
    if (startCount == 0) {
        void* block = IFXAllocate(sizeof(RegistryTable));
        if (!block) {
            // The count is still zero here, so a failed Start needs no Stop and a later Start
            // tries again.
            return IFX_E_OUT_OF_MEMORY;
        }
        table = new (block) RegistryTable{{
            {CID_CIFXCoreServices, &CIFXCoreServices_Factory},
            {CID_CIFXGroup, &CIFXGroup_Factory},
            {CID_CIFXModel, &CIFXModel_Factory},
            {CID_CIFXAuthorMesh, &CIFXAuthorMesh_Factory},
            {CID_CIFXAuthorGeomCompiler, &CIFXAuthorGeomCompiler_Factory},
            {CID_CIFXAuthorCLODResource, &CIFXAuthorCLODResource_Factory},
            {CID_CIFXWriteManager, &CIFXWriteManager_Factory},
            {CID_CIFXStdioWriteBufferX, &CIFXStdioWriteBuffer_Factory},
        }};
    }
    ++startCount;
    return IFX_OK;
}

IFXResult IFXComponentRegistry::Stop()
{
    const std::lock_guard<std::mutex> lock(registryMutex);
    if (startCount == 0) {
        return IFX_E_NOT_INITIALIZED;
    }
    if (--startCount == 0) {
        // The table was built by placement new in a block from IFXAllocate, so it is destroyed by
        // hand and the block goes back through IFXDeallocate.
        table->~RegistryTable();
        IFXDeallocate(table);
        table = nullptr;
    }
    return IFX_OK;
}

std::uint32_t IFXComponentRegistry::StartCount()
{
    const std::lock_guard<std::mutex> lock(registryMutex);
    return startCount;
}

IFXResult IFXComponentRegistry::CreateComponent(const IFXGUID& classId, const IFXGUID& interfaceId,
                                                void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    *out = nullptr;
    Factory factory = nullptr;
    {
        const std::lock_guard<std::mutex> lock(registryMutex);
        if (!table) {
            return IFX_E_NOT_INITIALIZED;
        }
        for (const Registration& entry : table->entries) {
            if (entry.classId == classId) {
                factory = entry.factory;
                break;
            }
        }
    }
    // With the lock released, a factory may itself call CreateComponent without deadlocking on the
    // non-recursive mutex.
    return factory ? factory(interfaceId, out) : IFX_E_COMPONENT_NOT_FOUND;
}
