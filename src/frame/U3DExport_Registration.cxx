// What loading the library sets up, by static initialisation only: the reader-parameter classes are
// registered with the serialization library (their type records and the cast between them), so that
// archives can relate the two classes. The registrations are singletons of the serialization library;
// unloading the library destroys them, which undoes the registration.
//
// A shared object has no counterpart of the DLL entry function that turns off per-thread notifications:
// nothing runs at thread start or end, and nothing else runs at load.

#include <U3D_ReaderParametersImpl.hxx>

#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/void_cast.hpp>

namespace {

using quelt::Base_ReaderParametersImpl;
using quelt::internal::U3D_ReaderParametersImpl;

const auto& theBaseTypeRecord = boost::serialization::singleton<
    boost::serialization::extended_type_info_typeid<Base_ReaderParametersImpl>>::get_const_instance();
const auto& theTypeRecord = boost::serialization::singleton<
    boost::serialization::extended_type_info_typeid<U3D_ReaderParametersImpl>>::get_const_instance();
const auto& theCast = boost::serialization::void_cast_register<U3D_ReaderParametersImpl, Base_ReaderParametersImpl>();

} // namespace
