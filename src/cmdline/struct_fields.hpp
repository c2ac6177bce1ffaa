// The fields of an aggregate by their place, for the one check that needs them: naming the field
// that a declaration leaves out. C++20 has no reflection, so the fields are bound by a structured
// binding of every size up to the most a command may have (64 arguments and a group of commands),
// to storage that never holds a T: only the places of its fields are compared, so it is never
// read. Nothing here is instantiated unless a field is left out.
#pragma once

#include <cstddef>
#include <string_view>

namespace cmdline::detail {

// Holds the storage of a T without making one: its constructor starts the union's other member,
// so a T's fields have places that can be compared at compile time and are never read. It is
// defined, not only declared, because clang refuses an object used but never defined when its
// type has no linkage (a struct in an unnamed namespace, as a program's main file has).
template <class T>
union Unread {
  // The member that is alive from start to end. Starting it needs nothing from T, so a T without a
  // default constructor, or with one that cannot run at compile time, can be stood in for as well.
  char none;
  // Gives the union the size and alignment of a T, so that each field has the place it would have
  // in a real one. Its lifetime never begins and the union's destructor does not end it: naming it
  // or taking a field's address is allowed in a constant expression, while reading a field's value
  // there is an error of the build.
  T value;
  // It is constexpr because the constinit variable below must be initialized at compile time.
  constexpr Unread() : none{} {}
  // Not defaulted: a union's defaulted destructor is deleted when a member's is not trivial.
  constexpr ~Unread() {}  // NOLINT(modernize-use-equals-default)
  // Copying and moving are deleted because an object here stands for its address: the fields of a
  // copy would lie at other places and would match nothing taken from stand_in. It also stops a
  // by-value use of the union from compiling.
  Unread(const Unread&) = delete;
  Unread& operator=(const Unread&) = delete;
  Unread(Unread&&) = delete;
  Unread& operator=(Unread&&) = delete;
};
// One object for each T. Static storage makes the addresses of its fields usable in constant
// expressions, and inline gives all translation units that share the type the same object. With
// constinit there is no initialization at run time whose order could matter.
template <class T>
inline constinit Unread<T> unread{};

// Stands in for a T whose fields' places are compared.
template <class T>
inline constexpr const T& stand_in = unread<T>.value;

// The most fields whose places fields_of can give.
inline constexpr std::size_t most_bound_fields = 65;

// The names that the structured bindings below give the fields.

#define CMDLINE_FIELDS_1 f0
// Each list is the one before it with one name more, so list N expands to f0 up to f(N-1):
// CMDLINE_FIELDS_3 becomes CMDLINE_FIELDS_2, f2, then CMDLINE_FIELDS_1, f1, f2, and at last f0,
// f1, f2. Macros are expanded where they are used and not where they are defined, so the whole
// chain must stay defined until the end of visit_fields_of.
#define CMDLINE_FIELDS_2 CMDLINE_FIELDS_1, f1
#define CMDLINE_FIELDS_3 CMDLINE_FIELDS_2, f2
#define CMDLINE_FIELDS_4 CMDLINE_FIELDS_3, f3
#define CMDLINE_FIELDS_5 CMDLINE_FIELDS_4, f4
#define CMDLINE_FIELDS_6 CMDLINE_FIELDS_5, f5
#define CMDLINE_FIELDS_7 CMDLINE_FIELDS_6, f6
#define CMDLINE_FIELDS_8 CMDLINE_FIELDS_7, f7
#define CMDLINE_FIELDS_9 CMDLINE_FIELDS_8, f8
#define CMDLINE_FIELDS_10 CMDLINE_FIELDS_9, f9
#define CMDLINE_FIELDS_11 CMDLINE_FIELDS_10, f10
#define CMDLINE_FIELDS_12 CMDLINE_FIELDS_11, f11
#define CMDLINE_FIELDS_13 CMDLINE_FIELDS_12, f12
#define CMDLINE_FIELDS_14 CMDLINE_FIELDS_13, f13
#define CMDLINE_FIELDS_15 CMDLINE_FIELDS_14, f14
#define CMDLINE_FIELDS_16 CMDLINE_FIELDS_15, f15
#define CMDLINE_FIELDS_17 CMDLINE_FIELDS_16, f16
#define CMDLINE_FIELDS_18 CMDLINE_FIELDS_17, f17
#define CMDLINE_FIELDS_19 CMDLINE_FIELDS_18, f18
#define CMDLINE_FIELDS_20 CMDLINE_FIELDS_19, f19
#define CMDLINE_FIELDS_21 CMDLINE_FIELDS_20, f20
// The number of the added name is one less than the list's own. A number used twice in the chain
// would declare the same name twice in a binding, which the compiler refuses for this list and
// each longer one that is used.
#define CMDLINE_FIELDS_22 CMDLINE_FIELDS_21, f21
#define CMDLINE_FIELDS_23 CMDLINE_FIELDS_22, f22
#define CMDLINE_FIELDS_24 CMDLINE_FIELDS_23, f23
#define CMDLINE_FIELDS_25 CMDLINE_FIELDS_24, f24
#define CMDLINE_FIELDS_26 CMDLINE_FIELDS_25, f25
#define CMDLINE_FIELDS_27 CMDLINE_FIELDS_26, f26
#define CMDLINE_FIELDS_28 CMDLINE_FIELDS_27, f27
#define CMDLINE_FIELDS_29 CMDLINE_FIELDS_28, f28
#define CMDLINE_FIELDS_30 CMDLINE_FIELDS_29, f29
#define CMDLINE_FIELDS_31 CMDLINE_FIELDS_30, f30
#define CMDLINE_FIELDS_32 CMDLINE_FIELDS_31, f31
#define CMDLINE_FIELDS_33 CMDLINE_FIELDS_32, f32
#define CMDLINE_FIELDS_34 CMDLINE_FIELDS_33, f33
#define CMDLINE_FIELDS_35 CMDLINE_FIELDS_34, f34
#define CMDLINE_FIELDS_36 CMDLINE_FIELDS_35, f35
#define CMDLINE_FIELDS_37 CMDLINE_FIELDS_36, f36
#define CMDLINE_FIELDS_38 CMDLINE_FIELDS_37, f37
#define CMDLINE_FIELDS_39 CMDLINE_FIELDS_38, f38
#define CMDLINE_FIELDS_40 CMDLINE_FIELDS_39, f39
#define CMDLINE_FIELDS_41 CMDLINE_FIELDS_40, f40
#define CMDLINE_FIELDS_42 CMDLINE_FIELDS_41, f41
#define CMDLINE_FIELDS_43 CMDLINE_FIELDS_42, f42
#define CMDLINE_FIELDS_44 CMDLINE_FIELDS_43, f43
#define CMDLINE_FIELDS_45 CMDLINE_FIELDS_44, f44
#define CMDLINE_FIELDS_46 CMDLINE_FIELDS_45, f45
#define CMDLINE_FIELDS_47 CMDLINE_FIELDS_46, f46
#define CMDLINE_FIELDS_48 CMDLINE_FIELDS_47, f47
#define CMDLINE_FIELDS_49 CMDLINE_FIELDS_48, f48
#define CMDLINE_FIELDS_50 CMDLINE_FIELDS_49, f49
#define CMDLINE_FIELDS_51 CMDLINE_FIELDS_50, f50
#define CMDLINE_FIELDS_52 CMDLINE_FIELDS_51, f51
#define CMDLINE_FIELDS_53 CMDLINE_FIELDS_52, f52
#define CMDLINE_FIELDS_54 CMDLINE_FIELDS_53, f53
#define CMDLINE_FIELDS_55 CMDLINE_FIELDS_54, f54
#define CMDLINE_FIELDS_56 CMDLINE_FIELDS_55, f55
#define CMDLINE_FIELDS_57 CMDLINE_FIELDS_56, f56
#define CMDLINE_FIELDS_58 CMDLINE_FIELDS_57, f57
#define CMDLINE_FIELDS_59 CMDLINE_FIELDS_58, f58
#define CMDLINE_FIELDS_60 CMDLINE_FIELDS_59, f59
#define CMDLINE_FIELDS_61 CMDLINE_FIELDS_60, f60
#define CMDLINE_FIELDS_62 CMDLINE_FIELDS_61, f61
#define CMDLINE_FIELDS_63 CMDLINE_FIELDS_62, f62
#define CMDLINE_FIELDS_64 CMDLINE_FIELDS_63, f63
// The longest list, f0 to f64, has as many names as most_bound_fields says. Raising that limit
// takes a new list here, a branch in visit_fields_of, an #undef below and the constant itself, all
// together.
#define CMDLINE_FIELDS_65 CMDLINE_FIELDS_64, f64

// Calls visit(field...) with a reference to each of the `Count` fields of stand_in<T>, in order.
template <class T, std::size_t Count, class Visit>
consteval auto visit_fields_of(Visit visit) {
  // Zero is refused because a structured binding needs at least one name. A Count above 65 would
  // match no branch below: the function would then return void without having called visit, so the
  // build is stopped here instead.
  static_assert(Count >= 1 && Count <= most_bound_fields, "a command has at most 65 fields");
  // The tests must be if constexpr: the branches that are not chosen are discarded without being
  // instantiated. With a plain if, all 65 bindings would be compiled for the same T, and those of
  // another size than T's would be errors. It also leaves one return statement to deduce the
  // return type from.
  if constexpr (Count == 1) {
    // Bound by reference, so that f0 is the field of stand_in itself and has the same address in
    // each call. Without the & the binding would first copy the T, which reads an object that was
    // never made and is no constant expression.
    const auto& [CMDLINE_FIELDS_1] = stand_in<T>;
    // The commas of an expanded list separate arguments here, so visit is called once with all the
    // fields together, not once for each. Its result is returned by value, since plain auto drops
    // a reference. The function is consteval, so visit must be able to run at compile time too.
    return visit(CMDLINE_FIELDS_1);
  } else if constexpr (Count == 2) {
    // Count must be exactly the number of T's fields, or the binding does not compile. A field
    // that is itself an array or a struct takes one name: a struct of int a[3] and bool b has a
    // Count of 2, though its initializer may be written with four values when the inner braces are
    // left out.
    const auto& [CMDLINE_FIELDS_2] = stand_in<T>;
    // The arguments come in the order of declaration, so the position of an argument is the
    // position of its field: f1 is the second one declared. They are const and may each have a
    // different type, so visit has to be generic, and has to bring pointers to a common type
    // before it compares them.
    return visit(CMDLINE_FIELDS_2);
  } else if constexpr (Count == 3) {
    // The fields bound must all be members of one class, T itself or a single base of it, and be
    // accessible here. A base class gets no name of its own, although it takes a place in an
    // aggregate's initializer.
    const auto& [CMDLINE_FIELDS_3] = stand_in<T>;
    return visit(CMDLINE_FIELDS_3);
  } else if constexpr (Count == 4) {
    const auto& [CMDLINE_FIELDS_4] = stand_in<T>;
    return visit(CMDLINE_FIELDS_4);
  } else if constexpr (Count == 5) {
    const auto& [CMDLINE_FIELDS_5] = stand_in<T>;
    // A bit-field has no address. Passing one to a reference parameter would make a temporary from
    // its value, and that read keeps the call from being a constant expression.
    return visit(CMDLINE_FIELDS_5);
  } else if constexpr (Count == 6) {
    const auto& [CMDLINE_FIELDS_6] = stand_in<T>;
    return visit(CMDLINE_FIELDS_6);
  } else if constexpr (Count == 7) {
    const auto& [CMDLINE_FIELDS_7] = stand_in<T>;
    return visit(CMDLINE_FIELDS_7);
  } else if constexpr (Count == 8) {
    const auto& [CMDLINE_FIELDS_8] = stand_in<T>;
    return visit(CMDLINE_FIELDS_8);
  } else if constexpr (Count == 9) {
    const auto& [CMDLINE_FIELDS_9] = stand_in<T>;
    return visit(CMDLINE_FIELDS_9);
  } else if constexpr (Count == 10) {
    const auto& [CMDLINE_FIELDS_10] = stand_in<T>;
    return visit(CMDLINE_FIELDS_10);
  } else if constexpr (Count == 11) {
    const auto& [CMDLINE_FIELDS_11] = stand_in<T>;
    return visit(CMDLINE_FIELDS_11);
  } else if constexpr (Count == 12) {
    const auto& [CMDLINE_FIELDS_12] = stand_in<T>;
    return visit(CMDLINE_FIELDS_12);
  } else if constexpr (Count == 13) {
    const auto& [CMDLINE_FIELDS_13] = stand_in<T>;
    return visit(CMDLINE_FIELDS_13);
  } else if constexpr (Count == 14) {
    const auto& [CMDLINE_FIELDS_14] = stand_in<T>;
    return visit(CMDLINE_FIELDS_14);
  } else if constexpr (Count == 15) {
    const auto& [CMDLINE_FIELDS_15] = stand_in<T>;
    return visit(CMDLINE_FIELDS_15);
  } else if constexpr (Count == 16) {
    const auto& [CMDLINE_FIELDS_16] = stand_in<T>;
    return visit(CMDLINE_FIELDS_16);
  } else if constexpr (Count == 17) {
    const auto& [CMDLINE_FIELDS_17] = stand_in<T>;
    return visit(CMDLINE_FIELDS_17);
  } else if constexpr (Count == 18) {
    const auto& [CMDLINE_FIELDS_18] = stand_in<T>;
    return visit(CMDLINE_FIELDS_18);
  } else if constexpr (Count == 19) {
    const auto& [CMDLINE_FIELDS_19] = stand_in<T>;
    return visit(CMDLINE_FIELDS_19);
  } else if constexpr (Count == 20) {
    const auto& [CMDLINE_FIELDS_20] = stand_in<T>;
    return visit(CMDLINE_FIELDS_20);
  } else if constexpr (Count == 21) {
    const auto& [CMDLINE_FIELDS_21] = stand_in<T>;
    return visit(CMDLINE_FIELDS_21);
  } else if constexpr (Count == 22) {
    const auto& [CMDLINE_FIELDS_22] = stand_in<T>;
    return visit(CMDLINE_FIELDS_22);
  } else if constexpr (Count == 23) {
    const auto& [CMDLINE_FIELDS_23] = stand_in<T>;
    return visit(CMDLINE_FIELDS_23);
  } else if constexpr (Count == 24) {
    const auto& [CMDLINE_FIELDS_24] = stand_in<T>;
    return visit(CMDLINE_FIELDS_24);
  } else if constexpr (Count == 25) {
    const auto& [CMDLINE_FIELDS_25] = stand_in<T>;
    return visit(CMDLINE_FIELDS_25);
  } else if constexpr (Count == 26) {
    const auto& [CMDLINE_FIELDS_26] = stand_in<T>;
    return visit(CMDLINE_FIELDS_26);
  } else if constexpr (Count == 27) {
    const auto& [CMDLINE_FIELDS_27] = stand_in<T>;
    return visit(CMDLINE_FIELDS_27);
  } else if constexpr (Count == 28) {
    const auto& [CMDLINE_FIELDS_28] = stand_in<T>;
    return visit(CMDLINE_FIELDS_28);
  } else if constexpr (Count == 29) {
    const auto& [CMDLINE_FIELDS_29] = stand_in<T>;
    return visit(CMDLINE_FIELDS_29);
  } else if constexpr (Count == 30) {
    const auto& [CMDLINE_FIELDS_30] = stand_in<T>;
    return visit(CMDLINE_FIELDS_30);
  } else if constexpr (Count == 31) {
    const auto& [CMDLINE_FIELDS_31] = stand_in<T>;
    return visit(CMDLINE_FIELDS_31);
  } else if constexpr (Count == 32) {
    const auto& [CMDLINE_FIELDS_32] = stand_in<T>;
    return visit(CMDLINE_FIELDS_32);
  } else if constexpr (Count == 33) {
    // For a Count of 33 the 32 tests before this one are false and the branches after it are
    // discarded, so one binding is compiled however long the chain is. The function is
    // instantiated anew for each type of visit, and each lambda expression has a type of its own.
    const auto& [CMDLINE_FIELDS_33] = stand_in<T>;
    return visit(CMDLINE_FIELDS_33);
  } else if constexpr (Count == 34) {
    const auto& [CMDLINE_FIELDS_34] = stand_in<T>;
    return visit(CMDLINE_FIELDS_34);
  } else if constexpr (Count == 35) {
    const auto& [CMDLINE_FIELDS_35] = stand_in<T>;
    return visit(CMDLINE_FIELDS_35);
  } else if constexpr (Count == 36) {
    const auto& [CMDLINE_FIELDS_36] = stand_in<T>;
    return visit(CMDLINE_FIELDS_36);
  } else if constexpr (Count == 37) {
    const auto& [CMDLINE_FIELDS_37] = stand_in<T>;
    return visit(CMDLINE_FIELDS_37);
  } else if constexpr (Count == 38) {
    const auto& [CMDLINE_FIELDS_38] = stand_in<T>;
    return visit(CMDLINE_FIELDS_38);
  } else if constexpr (Count == 39) {
    const auto& [CMDLINE_FIELDS_39] = stand_in<T>;
    return visit(CMDLINE_FIELDS_39);
  } else if constexpr (Count == 40) {
    const auto& [CMDLINE_FIELDS_40] = stand_in<T>;
    return visit(CMDLINE_FIELDS_40);
  } else if constexpr (Count == 41) {
    const auto& [CMDLINE_FIELDS_41] = stand_in<T>;
    return visit(CMDLINE_FIELDS_41);
  } else if constexpr (Count == 42) {
    const auto& [CMDLINE_FIELDS_42] = stand_in<T>;
    return visit(CMDLINE_FIELDS_42);
  } else if constexpr (Count == 43) {
    const auto& [CMDLINE_FIELDS_43] = stand_in<T>;
    return visit(CMDLINE_FIELDS_43);
  } else if constexpr (Count == 44) {
    const auto& [CMDLINE_FIELDS_44] = stand_in<T>;
    return visit(CMDLINE_FIELDS_44);
  } else if constexpr (Count == 45) {
    const auto& [CMDLINE_FIELDS_45] = stand_in<T>;
    return visit(CMDLINE_FIELDS_45);
  } else if constexpr (Count == 46) {
    const auto& [CMDLINE_FIELDS_46] = stand_in<T>;
    return visit(CMDLINE_FIELDS_46);
  } else if constexpr (Count == 47) {
    const auto& [CMDLINE_FIELDS_47] = stand_in<T>;
    return visit(CMDLINE_FIELDS_47);
  } else if constexpr (Count == 48) {
    const auto& [CMDLINE_FIELDS_48] = stand_in<T>;
    return visit(CMDLINE_FIELDS_48);
  } else if constexpr (Count == 49) {
    const auto& [CMDLINE_FIELDS_49] = stand_in<T>;
    return visit(CMDLINE_FIELDS_49);
  } else if constexpr (Count == 50) {
    const auto& [CMDLINE_FIELDS_50] = stand_in<T>;
    return visit(CMDLINE_FIELDS_50);
  } else if constexpr (Count == 51) {
    const auto& [CMDLINE_FIELDS_51] = stand_in<T>;
    return visit(CMDLINE_FIELDS_51);
  } else if constexpr (Count == 52) {
    const auto& [CMDLINE_FIELDS_52] = stand_in<T>;
    return visit(CMDLINE_FIELDS_52);
  } else if constexpr (Count == 53) {
    const auto& [CMDLINE_FIELDS_53] = stand_in<T>;
    return visit(CMDLINE_FIELDS_53);
  } else if constexpr (Count == 54) {
    const auto& [CMDLINE_FIELDS_54] = stand_in<T>;
    return visit(CMDLINE_FIELDS_54);
  } else if constexpr (Count == 55) {
    const auto& [CMDLINE_FIELDS_55] = stand_in<T>;
    return visit(CMDLINE_FIELDS_55);
  } else if constexpr (Count == 56) {
    const auto& [CMDLINE_FIELDS_56] = stand_in<T>;
    return visit(CMDLINE_FIELDS_56);
  } else if constexpr (Count == 57) {
    const auto& [CMDLINE_FIELDS_57] = stand_in<T>;
    return visit(CMDLINE_FIELDS_57);
  } else if constexpr (Count == 58) {
    const auto& [CMDLINE_FIELDS_58] = stand_in<T>;
    return visit(CMDLINE_FIELDS_58);
  } else if constexpr (Count == 59) {
    const auto& [CMDLINE_FIELDS_59] = stand_in<T>;
    return visit(CMDLINE_FIELDS_59);
  } else if constexpr (Count == 60) {
    const auto& [CMDLINE_FIELDS_60] = stand_in<T>;
    return visit(CMDLINE_FIELDS_60);
  } else if constexpr (Count == 61) {
    const auto& [CMDLINE_FIELDS_61] = stand_in<T>;
    return visit(CMDLINE_FIELDS_61);
  } else if constexpr (Count == 62) {
    const auto& [CMDLINE_FIELDS_62] = stand_in<T>;
    return visit(CMDLINE_FIELDS_62);
  } else if constexpr (Count == 63) {
    const auto& [CMDLINE_FIELDS_63] = stand_in<T>;
    return visit(CMDLINE_FIELDS_63);
  } else if constexpr (Count == 64) {
    // The size of a command with 64 arguments and no group of commands, or with 63 and a group.
    const auto& [CMDLINE_FIELDS_64] = stand_in<T>;
    return visit(CMDLINE_FIELDS_64);
  } else if constexpr (Count == 65) {
    // The largest command: 64 arguments and a group of commands make 65 fields. Which of the names
    // is the group depends on where T declares it; f64 is merely the last field.
    const auto& [CMDLINE_FIELDS_65] = stand_in<T>;
    // No else follows, because the assertion at the top has already refused each Count that gets
    // past this branch.
    return visit(CMDLINE_FIELDS_65);
  }
}

#undef CMDLINE_FIELDS_65
#undef CMDLINE_FIELDS_64
#undef CMDLINE_FIELDS_63
#undef CMDLINE_FIELDS_62
#undef CMDLINE_FIELDS_61
#undef CMDLINE_FIELDS_60
#undef CMDLINE_FIELDS_59
#undef CMDLINE_FIELDS_58
#undef CMDLINE_FIELDS_57
#undef CMDLINE_FIELDS_56
#undef CMDLINE_FIELDS_55
#undef CMDLINE_FIELDS_54
#undef CMDLINE_FIELDS_53
#undef CMDLINE_FIELDS_52
#undef CMDLINE_FIELDS_51
#undef CMDLINE_FIELDS_50
#undef CMDLINE_FIELDS_49
#undef CMDLINE_FIELDS_48
#undef CMDLINE_FIELDS_47
#undef CMDLINE_FIELDS_46
#undef CMDLINE_FIELDS_45
#undef CMDLINE_FIELDS_44
#undef CMDLINE_FIELDS_43
#undef CMDLINE_FIELDS_42
#undef CMDLINE_FIELDS_41
#undef CMDLINE_FIELDS_40
#undef CMDLINE_FIELDS_39
#undef CMDLINE_FIELDS_38
#undef CMDLINE_FIELDS_37
#undef CMDLINE_FIELDS_36
#undef CMDLINE_FIELDS_35
#undef CMDLINE_FIELDS_34
#undef CMDLINE_FIELDS_33
#undef CMDLINE_FIELDS_32
#undef CMDLINE_FIELDS_31
#undef CMDLINE_FIELDS_30
#undef CMDLINE_FIELDS_29
#undef CMDLINE_FIELDS_28
#undef CMDLINE_FIELDS_27
#undef CMDLINE_FIELDS_26
#undef CMDLINE_FIELDS_25
#undef CMDLINE_FIELDS_24
#undef CMDLINE_FIELDS_23
#undef CMDLINE_FIELDS_22
#undef CMDLINE_FIELDS_21
#undef CMDLINE_FIELDS_20
#undef CMDLINE_FIELDS_19
#undef CMDLINE_FIELDS_18
#undef CMDLINE_FIELDS_17
#undef CMDLINE_FIELDS_16
#undef CMDLINE_FIELDS_15
#undef CMDLINE_FIELDS_14
#undef CMDLINE_FIELDS_13
#undef CMDLINE_FIELDS_12
#undef CMDLINE_FIELDS_11
#undef CMDLINE_FIELDS_10
#undef CMDLINE_FIELDS_9
#undef CMDLINE_FIELDS_8
#undef CMDLINE_FIELDS_7
#undef CMDLINE_FIELDS_6
#undef CMDLINE_FIELDS_5
#undef CMDLINE_FIELDS_4
#undef CMDLINE_FIELDS_3
#undef CMDLINE_FIELDS_2
#undef CMDLINE_FIELDS_1

}  // namespace cmdline::detail
