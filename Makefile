# The two commands: `make run` and `make test`. Both install missing Debian packages,
# configure once, build incrementally, then start the app or run the whole test suite.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo

# Every system package the project needs, in one place.
PACKAGES := \
	g++ cmake ninja-build \
	qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n \
	qt6-tools-dev qt6-l10n-tools \
	qcoro-qt6-dev \
	fonts-noto-cjk \
	libimage-exiftool-perl \
	libgtest-dev libgmock-dev \
	desktop-file-utils appstream \
	dbus-daemon

.PHONY: run test bench bench-window install package build configure deps clean format

run: build
	$(BUILD_DIR)/host/velto-studio

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# Every benchmark, then one table of the figures beside their goals: the pipeline against
# one bulk ExifTool command and a plain copy (about 1 GB of DNGs), and the window with a card
# of 1,000 and 5,000 photos (some minutes in all). BENCH_ARGS go to the pipeline's.
bench: build
	sh bench/run_all.sh $(BUILD_DIR) $(BENCH_ARGS)

# The window's responsiveness with a card of 1,000 photos (a few minutes).
bench-window: build
	$(BUILD_DIR)/bench/responsiveness_bench $(BENCH_ARGS)

# Installs the programs, the desktop entry, the icons and the AppStream metadata under
# PREFIX (default /usr/local); DESTDIR stages them elsewhere, as packagers do.
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR): velto-studio_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing missing packages:$$missing"; \
		if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
		$$sudo apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq $$missing; \
	fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
