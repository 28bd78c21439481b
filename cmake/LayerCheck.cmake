# Widgets, GUI and D-Bus only in ui/. The other arrows between the folders are
# kept by the build: each folder is a library of its own whose include path
# holds only its own headers and those of the layers it links (see the
# top-level CMakeLists.txt). This one is not: QtCore's include path reaches
# <QtWidgets/...> and <QtGui/...> too, so a widget header would compile in
# the core and fail only at the link, or not at all for header-only use.
# Run as a script (cmake -DSOURCE_DIR=... -P LayerCheck.cmake); a wrong-way
# include fails it, naming the files.
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Pass -DSOURCE_DIR=<the source tree>")
endif()

block()
    set(gui_pattern "#include[ \t]*<(QtWidgets|QtGui|QtDBus|QWidget|QDialog|QLabel|QMessageBox|QApplication|QGuiApplication|QProgressBar|QPushButton|QAbstractButton|QFont|QFontMetrics|QPalette|QPixmap|QIcon|QImage|QPainter|QDesktopServices|QDBus[A-Za-z]*)[/>]")
    set(violations)
    foreach(folder common audio tags frames engine batch cli)
        file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
        foreach(file ${files})
            file(STRINGS ${file} hits REGEX "${gui_pattern}")
            if(hits)
                list(APPEND violations "${file}: ${hits}")
            endif()
        endforeach()
    endforeach()
    if(violations)
        list(JOIN violations "\n  " text)
        message(FATAL_ERROR "Widget, GUI or D-Bus includes outside ui/:\n  ${text}")
    endif()
endblock()
