/*
 * Checks the authoring mesh, the compile parameters and the geometry compiler by calling them
 * directly and reading back what they stored. The compiler tests go through Compile, which makes a
 * fresh compiler, sees it refuse work before it has a scene graph, then compiles and fetches the
 * mesh held by the resulting resource into a Compiled. Tests that create components declare their
 * TestScene first, so their own references are released before the scene goes. Refusals are judged
 * by the exact result code.
 */
#include <IFXAuthorGeomCompileParams.hxx>
#include <IFXMemory.hxx>

#include "TestScene.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using quelt::testing::MeshData;
using quelt::testing::Ref;
using quelt::testing::TestScene;

namespace {

// Faces wind counter-clockwise seen from outside, so cross products point outward: face 0 has
// edges (0,1,0) and (1,0,0), whose product is (0,0,-1), away from the solid above z = 0.
MeshData Tetrahedron()
{
    MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    data.faces = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    return data;
}

std::uint32_t Bits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The result starts as an error because an ASSERT inside Compile only leaves that helper and the
// calling test runs on; a compile that was never reached must not look like a success.
struct Compiled
{
    IFXResult result = IFX_E_UNDEFINED;
    Ref<IFXAuthorCLODResource> resource;
    Ref<IFXAuthorCLODMesh> mesh;
};

void Compile(TestScene& scene, IFXAuthorCLODMesh* source, std::uint32_t cleanUp, Compiled& out)
{
    Ref<IFXAuthorGeomCompiler> compiler;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorGeomCompiler,
                                                    IID_IFXAuthorGeomCompiler, compiler.Out()), IFX_OK);
    IFXAuthorGeomCompileParams params;
    params.clodGeneration = 0;
    params.cleanUp = cleanUp;
    IFXString name(L"Mesh");
    // Called before SetSceneGraph on purpose: the same arguments must fail here and may succeed
    // two lines further on.
    EXPECT_EQ(compiler->Compile(name, source, out.resource.OutTyped(), 0, &params), IFX_E_NOT_INITIALIZED);
    ASSERT_EQ(compiler->SetSceneGraph(scene.sceneGraph.Get()), IFX_OK);
    out.result = compiler->Compile(name, source, out.resource.OutTyped(), 0, &params);
    // A refused compile leaves no resource, so there is no mesh to fetch; callers check the empty
    // reference themselves.
    if (out.resource) {
        ASSERT_EQ(out.resource->GetAuthorMesh(out.mesh.OutTyped()), IFX_OK);
    }
}

} // namespace

TEST(IFXAuthorCLODMesh, StoresWhatItIsGivenWithinItsCounts)
{
    TestScene scene;
    Ref<IFXAuthorCLODMesh> mesh;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, mesh.Out()), IFX_OK);
    IFXAuthorMeshDesc desc;
    desc.faceCount = 2;
    desc.positionCount = 4;
    desc.diffuseColorCount = 1;
    desc.materialCount = 1;
    // Differs from the good description in the material count alone, so the refusal can have no
    // other cause.
    IFXAuthorMeshDesc noMaterial = desc;
    noMaterial.materialCount = 0;
    EXPECT_EQ(mesh->Allocate(noMaterial), IFX_E_INVALID_ARGUMENT);
    ASSERT_EQ(mesh->Allocate(desc), IFX_OK);
    EXPECT_EQ(mesh->GetMaxMeshDesc(), desc);
    // Allocate sets the maximum counts only. The current counts stay zero until SetMeshDesc raises
    // them, which is why the next SetPosition is out of range.
    EXPECT_EQ(mesh->GetMeshDesc(), IFXAuthorMeshDesc());
    EXPECT_EQ(mesh->SetPosition(0, IFXVector3(1, 2, 3)), IFX_E_INVALID_RANGE); // count still 0
    IFXAuthorMeshDesc tooBig = desc;
    tooBig.positionCount = 5;
    EXPECT_EQ(mesh->SetMeshDesc(tooBig), IFX_E_INVALID_RANGE);
    ASSERT_EQ(mesh->SetMeshDesc(desc), IFX_OK);

    // Index 3 is the last of four positions and index 4 the first one refused; the face and colour
    // calls below probe their limits the same way.
    EXPECT_EQ(mesh->SetPosition(3, IFXVector3(1.5f, -2.25f, 0.1f)), IFX_OK);
    EXPECT_EQ(mesh->SetPosition(4, IFXVector3()), IFX_E_INVALID_RANGE);
    EXPECT_EQ(mesh->SetPositionFace(1, IFXAuthorFace(3, 2, 1)), IFX_OK);
    EXPECT_EQ(mesh->SetPositionFace(2, IFXAuthorFace()), IFX_E_INVALID_RANGE);
    EXPECT_EQ(mesh->SetNormalFace(0, IFXAuthorFace()), IFX_E_INVALID_RANGE); // no normals
    EXPECT_EQ(mesh->SetDiffuseColor(0, IFXVector4(0.1f, 0.2f, 0.3f, 0.4f)), IFX_OK);

    IFXVector3 position;
    IFXAuthorFace face;
    IFXVector4 color;
    ASSERT_EQ(mesh->GetPosition(3, position), IFX_OK);
    EXPECT_EQ(position, IFXVector3(1.5f, -2.25f, 0.1f));
    ASSERT_EQ(mesh->GetPositionFace(1, face), IFX_OK);
    EXPECT_EQ(face, IFXAuthorFace(3, 2, 1));
    ASSERT_EQ(mesh->GetPositionFace(0, face), IFX_OK);
    EXPECT_EQ(face, IFXAuthorFace(0, 0, 0)); // arrays start zeroed
    ASSERT_EQ(mesh->GetDiffuseColor(0, color), IFX_OK);
    EXPECT_EQ(color, IFXVector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(mesh->GetDiffuseColor(1, color), IFX_E_INVALID_RANGE);

    // The lock does not nest: a second Lock is refused, and the single Unlock then undoes the
    // first.
    EXPECT_EQ(mesh->Unlock(), IFX_E_NOT_LOCKED);
    EXPECT_EQ(mesh->Lock(), IFX_OK);
    EXPECT_EQ(mesh->Lock(), IFX_E_ALREADY_LOCKED);
    EXPECT_EQ(mesh->Unlock(), IFX_OK);
}

TEST(IFXAuthorCLODMesh, GeneratesOneUnitNormalPerFace)
{
    TestScene scene;
    MeshData data = Tetrahedron();
    data.positions.push_back({5, 5, 5});
    // All three corners are point 4, so the cross product is zero and gives no direction; the
    // expected table asks for (0, 0, 1) in that case, still of unit length.
    data.faces.push_back({4, 4, 4}); // degenerate
    Ref<IFXAuthorCLODMesh> mesh;
    quelt::testing::NewMesh(data, mesh);
    // Nothing else in this test asks for normals, so the five found below come from NewMesh, and
    // this refused call must leave them alone.
    EXPECT_EQ(mesh->GenerateNormals(7), IFX_E_UNSUPPORTED);

    const IFXAuthorMeshDesc desc = mesh->GetMeshDesc();
    EXPECT_EQ(desc.faceCount, 5u);
    EXPECT_EQ(desc.normalCount, 5u);
    // Face 3 has edges (-1,1,0) and (-1,0,1), whose product is (1,1,1) with length sqrt(3), so
    // each component becomes about 0.577.
    const float s = 1.0f / std::sqrt(3.0f);
    const IFXVector3 expected[] = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {s, s, s}, {0, 0, 1}};
    for (std::uint32_t f = 0; f < 5; ++f) {
        IFXVector3 n;
        IFXAuthorFace corners;
        ASSERT_EQ(mesh->GetNormal(f, n), IFX_OK);
        ASSERT_EQ(mesh->GetNormalFace(f, corners), IFX_OK);
        EXPECT_NEAR(n.x, expected[f].x, 1e-6f) << f;
        EXPECT_NEAR(n.y, expected[f].y, 1e-6f) << f;
        EXPECT_NEAR(n.z, expected[f].z, 1e-6f) << f;
        // Normals are per face, not shared between faces: all three corners of face f index normal
        // f.
        EXPECT_EQ(corners, IFXAuthorFace(f, f, f));
    }
}

TEST(IFXAuthorGeomCompileParams, DefaultsAreTheLayersOwn)
{
    const IFXAuthorGeomCompileParams p;
    EXPECT_EQ(p.cleanUp, 1u);
    // Compared as a bit pattern, so that a default off by one rounding step is noticed.
    EXPECT_EQ(Bits(p.tolerance5), 0x37480000u);
    EXPECT_EQ(p.clodGeneration, 1u);
    EXPECT_EQ(p.value16, -1.0f);
    EXPECT_EQ(p.option17, 3u);
    EXPECT_EQ(p.value18, 75.0f);
    for (const auto& q : p.quality) {
        EXPECT_EQ(q.mode, 0u);
        EXPECT_EQ(q.quality, 1000u);
    }
    EXPECT_EQ(p.normalCrease, 0.9f);
    EXPECT_EQ(p.normalUpdate, 0.5f);
    EXPECT_EQ(p.normalTolerance, 0.985f);
    EXPECT_EQ(p.option41, 256u);
    EXPECT_EQ(p.callback, nullptr);
    // Field 44, the pointer, follows the 43 four-byte fields.
    EXPECT_GE(offsetof(IFXAuthorGeomCompileParams, callback), 43 * 4u);
}

TEST(IFXAuthorGeomCompiler, CompilesACopyOfTheWholeMesh)
{
    // Counted outside the block, so that the scene, the source and the compiled objects are all
    // gone when the count is compared at the end.
    const std::size_t blocksBefore = IFXLiveBlockCount();
    {
        TestScene scene;
        MeshData data = Tetrahedron();
        data.hasColor = true;
        data.color = IFXVector4(0.25f, 0.5f, 0.75f, 1.0f);
        Ref<IFXAuthorCLODMesh> source;
        quelt::testing::NewMesh(data, source);
        Compiled compiled;
        Compile(scene, source.Get(), 1, compiled);
        ASSERT_EQ(compiled.result, IFX_OK);
        EXPECT_NE(compiled.mesh.Get(), source.Get());
        EXPECT_EQ(compiled.mesh->GetMeshDesc(), source->GetMeshDesc());
        IFXVector4 color;
        ASSERT_EQ(compiled.mesh->GetDiffuseColor(0, color), IFX_OK);
        EXPECT_EQ(color, data.color);
        for (std::uint32_t f = 0; f < 4; ++f) {
            IFXAuthorFace face;
            ASSERT_EQ(compiled.mesh->GetPositionFace(f, face), IFX_OK);
            EXPECT_EQ(face, data.faces[f]);
        }
        // Compile changed neither value, so these are the defaults of the compile parameters
        // carried into the resource.
        const IFXCLODResourceParams params = compiled.resource->GetParams();
        EXPECT_EQ(params.positionQuality, 1000u);
        EXPECT_EQ(params.normalCrease, 0.9f);
        // The resource belongs to the compiler's scene graph.
        Ref<IFXMarker> marker;
        ASSERT_EQ(compiled.resource->QueryInterface(IID_IFXMarker, marker.Out()), IFX_OK);
        Ref<IFXSceneGraph> bound;
        ASSERT_EQ(marker->GetSceneGraph(bound.OutTyped()), IFX_OK);
        EXPECT_EQ(bound.Get(), scene.sceneGraph.Get());
    }
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

TEST(IFXAuthorGeomCompiler, CleanUpDropsFacesWithIndicesOutsideTheirArrays)
{
    TestScene scene;
    MeshData data = Tetrahedron();
    data.normals = {{0, 0, 1}, {0, 1, 0}};
    // Face 2 names normal 2 of two normals while its positions are good; face 3 has good normals
    // but a bad position. Each channel is thus the sole reason for one dropped face.
    data.normalFaces = {{0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {1, 1, 1}};
    data.faces[3] = {1, 2, 4};                 // position 4 does not exist
    Ref<IFXAuthorCLODMesh> source;
    quelt::testing::NewMesh(data, source);

    Compiled kept;
    Compile(scene, source.Get(), 1, kept);
    ASSERT_EQ(kept.result, IFX_OK);
    const IFXAuthorMeshDesc desc = kept.mesh->GetMeshDesc();
    EXPECT_EQ(desc.faceCount, 2u); // faces 2 (normal 2) and 3 (position 4) dropped
    // Dropping faces does not shrink the other arrays, so the indices of the surviving faces need
    // no renumbering.
    EXPECT_EQ(desc.positionCount, 4u);
    EXPECT_EQ(desc.normalCount, 2u);
    IFXAuthorFace face;
    ASSERT_EQ(kept.mesh->GetPositionFace(1, face), IFX_OK);
    EXPECT_EQ(face, data.faces[1]);
    ASSERT_EQ(kept.mesh->GetNormalFace(1, face), IFX_OK);
    EXPECT_EQ(face, data.normalFaces[1]);

    // The same source again without clean-up. That it is refused also shows that the first compile
    // left the bad faces in the source and cleaned its own copy.
    Compiled refused;
    Compile(scene, source.Get(), 0, refused);
    EXPECT_EQ(refused.result, IFX_E_INVALID_RANGE);
    EXPECT_FALSE(refused.resource);
}

TEST(IFXAuthorGeomCompiler, RefusesEmptyMeshes)
{
    TestScene scene;
    Ref<IFXAuthorCLODMesh> unallocated;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh,
                                                    unallocated.Out()), IFX_OK);
    MeshData allBad = Tetrahedron();
    for (IFXAuthorFace& f : allBad.faces) {
        // Index 9 lies beyond the four positions, so clean-up removes all faces. Compile must pass
        // 1 for this mesh, since without clean-up the answer would be the range error instead.
        f.c = 9;
    }
    Ref<IFXAuthorCLODMesh> noValidFace;
    quelt::testing::NewMesh(allBad, noValidFace);
    MeshData noFaces = Tetrahedron();
    noFaces.faces.clear();
    Ref<IFXAuthorCLODMesh> pointsOnly;
    quelt::testing::NewMesh(noFaces, pointsOnly);

    // Three ways to be empty: never allocated, nothing left after clean-up, and positions without
    // faces. All must give the same result code.
    for (IFXAuthorCLODMesh* mesh : {unallocated.Get(), noValidFace.Get(), pointsOnly.Get()}) {
        Compiled compiled;
        Compile(scene, mesh, 1, compiled);
        EXPECT_EQ(compiled.result, IFX_E_EMPTY_MESH);
        EXPECT_FALSE(compiled.resource);
    }
}
