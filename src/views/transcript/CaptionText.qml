import QtQuick
import Lexavo

// A pane's captions as assistive technology reads them: the settled text of the latest
// segments with their speakers, and an event for each change so that a screen reader or a
// braille display follows them live. It lies under the rows, which draw the same words.
TextEdit {
    id: captions
    required property SegmentListModel segments
    property alias reader: reader

    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false
    activeFocusOnTab: false
    wrapMode: TextEdit.Wrap
    color: "transparent"
    text: reader.text
    Accessible.role: Accessible.StaticText

    CaptionReader {
        id: reader
        segments: captions.segments
        onEdited: (position, removed, inserted) => AccessibleText.report(captions, position,
                                                                          removed, inserted)
    }
}
