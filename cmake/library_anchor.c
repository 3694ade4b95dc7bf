/* The shared library is made of the subsystem archives; a target needs one source of its own. */
typedef int pym_library_anchor_unused;
