#ifndef QUELTU3D_FUZZ_FUZZIMPORT_HXX
#define QUELTU3D_FUZZ_FUZZIMPORT_HXX

// What the import fuzz targets share: a private temporary directory for the files that ReadFile and
// WriteFile need, the import of one file into a model, and a walk that reads every triangle set and
// every instance of a model through the public API.

#include <U3D_Reader.hxx>
#include <U3D_Writer.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Exception.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <unistd.h>

namespace quelt {
namespace fuzz {

// A directory of this process made with mkdtemp, removed with the files in it at exit.
class TemporaryDirectory
{
public:
    static TemporaryDirectory& Instance()
    {
        static TemporaryDirectory directory;
        return directory;
    }

    std::string File(const char* name) const { return myPath + "/" + name; }

    ~TemporaryDirectory() { Remove(); }

    // Removes what the targets and the writer left in the directory, then the directory.
    void Remove()
    {
        if (DIR* directory = ::opendir(myPath.c_str())) {
            while (const dirent* entry = ::readdir(directory)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    std::remove((myPath + "/" + name).c_str());
                }
            }
            ::closedir(directory);
        }
        ::rmdir(myPath.c_str());
    }

private:
    TemporaryDirectory()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/queltu3d-fuzz-XXXXXX";
        if (::mkdtemp(&pattern[0]) == nullptr) {
            std::fprintf(stderr, "fuzz target: no temporary directory\n");
            std::abort();
        }
        myPath = pattern;
    }

    std::string myPath;
};

// A failed check: the temporary directory goes before the abort that libFuzzer reports.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    TemporaryDirectory::Instance().Remove();
    std::abort();
}

inline bool WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Reads the file and transfers it into model. A damaged file may fail with the reader's format errors
// or a false result; anything else reaches libFuzzer as a finding.
inline bool Import(const std::string& path, ModelData_Model& model)
{
    U3D_Reader reader;
    try {
        if (!reader.ReadFile(Base_UTF16String(path))) {
            return false;
        }
    } catch (const BaseError_UnexpectedFormat&) {
        return false;
    } catch (const BaseError_UnsupportedVersion&) {
        return false;
    }
    if (!reader.Transfer(model)) {
        Fail("Transfer of a file that was read");
    }
    return true;
}

// What a walk over the product structure met: parts (each time one is placed), the parts among them that
// hold triangles, and the triangles and coordinates of their triangle sets (triangles of sets over fewer
// than two coordinates apart).
struct ModelCounts
{
    std::size_t parts = 0;
    std::size_t partsWithTriangles = 0;
    std::size_t triangles = 0;
    std::size_t coordinates = 0;
    std::size_t degenerateTriangles = 0; // of triangle sets over fewer than two coordinates
    // Representations whose mesh the core refused: a damaged mesh's indices may lie outside the arrays
    // that its block held, and the triangle set raises Base_Exception for them when it is built.
    std::size_t refusedRepresentations = 0;
    // The longest name of an instance, assembly or part, in UTF-8 bytes.
    std::size_t longestName = 0;
    double sink = 0;

    bool operator==(const ModelCounts& other) const
    {
        return partsWithTriangles == other.partsWithTriangles && triangles == other.triangles && coordinates == other.coordinates;
    }
};

inline void CheckIndex(int index, std::size_t size, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        Fail(what);
    }
}

// Reads every triangle set's counts and every index, and every instance's transformation; an index
// outside its array aborts.
inline ModelCounts Walk(const ModelData_Model& model)
{
    class Visitor : public ModelData_Model::ElementVisitor
    {
    public:
        ModelCounts counts;

        void VisitPart(const ModelData_Part& part) override
        {
            ++counts.parts;
            NoteName(part);
            const std::size_t before = counts.triangles;
            for (const ModelData_PolyRepresentation& representation : part.Representations()) {
                const ModelData_PolyShapeList* shapes = nullptr;
                try {
                    shapes = &representation.Get();
                } catch (const Base_Exception&) {
                    ++counts.refusedRepresentations;
                    continue;
                }
                for (const ModelData_PolyShape& shape : *shapes) {
                    const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shape);
                    if (set.IsNull()) {
                        continue;
                    }
                    VisitSet(set);
                }
            }
            if (counts.triangles != before) {
                ++counts.partsWithTriangles;
            }
        }

        bool VisitEnter(const ModelData_Assembly& assembly) override
        {
            NoteName(assembly);
            return true;
        }

        bool VisitEnter(const ModelData_Instance& instance) override
        {
            NoteName(instance);
            const ModelData_Transformation t = instance.Transformation();
            double v[12];
            t.RotationPart(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
            t.TranslationPart(v[9], v[10], v[11]);
            for (double value : v) {
                counts.sink += std::isfinite(value) ? value : 1.0;
            }
            return true;
        }

    private:
        void NoteName(const ModelData_BaseObject& object)
        {
            counts.longestName = std::max(counts.longestName, object.Name().ToUTF8().size());
        }

        void VisitSet(const ModelData_IndexedTriangleSet& set)
        {
            const std::size_t faces = set.NumberOfFaces();
            const std::size_t vertices = set.NumberOfVertices();
            // Over fewer than two coordinates every triangle is degenerate and its indices cost no bits:
            // the reader bounds such faces by the bytes of their block, so their number need not survive
            // a round trip. They are counted apart.
            if (vertices < 2) {
                counts.degenerateTriangles += faces;
            } else {
                counts.triangles += faces;
            }
            counts.coordinates += vertices;
            const std::size_t normals = set.HasNormals() ? set.NumberOfNormals() : 0;
            const std::size_t colorSets = set.NumberOfColorSets();
            for (std::size_t face = 0; face < faces; ++face) {
                for (int corner = 0; corner < 3; ++corner) {
                    const int index = set.CoordinateIndex(face, corner);
                    CheckIndex(index, vertices, "coordinate index outside the coordinates");
                    counts.sink += set.Coordinate(static_cast<std::size_t>(index)).X();
                    if (normals != 0) {
                        const int normal = set.NormalIndex(face, corner);
                        CheckIndex(normal, normals, "normal index outside the normals");
                        counts.sink += set.Normal(static_cast<std::size_t>(normal)).X();
                    }
                    for (std::size_t s = 0; s < colorSets; ++s) {
                        const int color = set.ColorIndex(s, face, corner);
                        CheckIndex(color, set.NumberOfColors(s), "colour index outside its colours");
                        counts.sink += set.Color(s, static_cast<std::size_t>(color)).R();
                    }
                }
            }
        }
    } visitor;
    model.Accept(visitor);
    return visitor.counts;
}

// Exports an imported model to output and imports that file into again. False when there is nothing to
// export: an empty model, one with a mesh that the core refused (the export would meet the same
// refusal), or one with more occurrences than an export writes. A model that transfers must write,
// and what is written must import.
inline bool ExportAndImport(const ModelData_Model& model, const ModelCounts& counts, const std::string& output,
                            ModelData_Model& again)
{
    if (counts.refusedRepresentations != 0) {
        return false;
    }
    U3D_Writer writer;
    if (!writer.Transfer(model, ModelData_SceneGraphElementFilter())) {
        // A few KiB of shared structure can multiply past the occurrences an export writes: such a
        // model is refused with its reason.
        if (!model.IsEmpty() && writer.TransferRefusal().IsEmpty()) {
            Fail("export Transfer of an imported model");
        }
        return false;
    }
    if (!writer.WriteFile(Base_UTF16String(output))) {
        // A file holds names of at most 65535 bytes, and the export may lengthen a name to make it
        // unique: a model with names near that bound may be refused.
        if (counts.longestName > 65535 - 64) {
            return false;
        }
        Fail("WriteFile of a transferred model");
    }
    if (!Import(output, again)) {
        Fail("import of an exported file");
    }
    return true;
}

} // namespace fuzz
} // namespace quelt

#endif
