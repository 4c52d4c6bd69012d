import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The kept sessions, shown in place of the live panes: the list of sessions, a search
// across all of them, or one session opened with its two panes side by side.
Item {
    id: pane
    /// Puts the keyboard in the search field, as the search shortcut asks.
    function focusSearch() {
        searchField.forceActiveFocus();
    }
    required property HistoryBrowser browser
    property real fontSize: 16

    Component.onCompleted: browser.active = true
    Component.onDestruction: browser.active = false

    WorkspacePaneModifier {
        anchors.fill: parent
        visible: !pane.browser.hasOpenedSession

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Units.largeMargin
                Layout.rightMargin: Units.largeMargin
                Layout.topMargin: Units.margin
                Layout.bottomMargin: Units.margin
                spacing: Units.largeSpacing

                Label {
                    text: qsTr("History")
                    font: Theme.plexFont(13, Font.DemiBold)
                    color: Theme.textSecondary
                }
                HistorySearchField {
                    id: searchField
                    objectName: "historySearch"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 360
                    text: pane.browser.query
                    onTextEdited: pane.browser.query = text
                }
                Item {
                    Layout.fillWidth: true
                }
                HistorySwitch {
                    objectName: "keepHistorySwitch"
                    text: qsTr("Keep history")
                    checked: pane.browser.keepHistory
                    onToggled: pane.browser.keepHistory = checked
                }
                PaneHeaderButton {
                    objectName: "deleteAllHistoryButton"
                    symbol: "trash"
                    tip: qsTr("Delete all history")
                    enabled: pane.browser.sessions.count > 0
                    opacity: enabled ? 1 : 0.4
                    onClicked: pane.browser.requestDeleteAll()
                }
            }
            Divider {
                Layout.fillWidth: true
            }

            ListView {
                id: sessionList
                objectName: "historySessionList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !pane.browser.showsResults && count > 0
                clip: true
                spacing: Units.smallSpacing
                topMargin: Units.smallMargin
                bottomMargin: Units.smallMargin
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: pane.browser.sessions
                delegate: HistorySessionRow {
                    width: sessionList.width
                    onClicked: pane.browser.open(sessionId)
                }
            }
            ListView {
                id: resultList
                objectName: "historyResultList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: pane.browser.showsResults && count > 0
                clip: true
                spacing: Units.smallSpacing
                topMargin: Units.smallMargin
                bottomMargin: Units.smallMargin
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: pane.browser.results
                delegate: HistorySearchRow {
                    width: resultList.width
                    onClicked: pane.browser.openResult(index)
                }
            }
            HistoryEmptyState {
                objectName: "historyEmptyState"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !sessionList.visible && !resultList.visible
                title: pane.browser.showsResults ? qsTr("Nothing found")
                                                 : qsTr("No sessions kept yet")
                detail: pane.browser.showsResults
                        ? qsTr("No kept session says that.")
                        : pane.browser.keepHistory
                          ? qsTr("Sessions are kept here as they happen.")
                          : qsTr("Keeping history is off.")
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: pane.browser.hasOpenedSession
        sourceComponent: HistorySessionView {
            browser: pane.browser
            fontSize: pane.fontSize
        }
    }

    Loader {
        anchors.fill: parent
        active: pane.browser.pendingDeletion !== HistoryBrowser.NoDeletion
        sourceComponent: HistoryConfirmation {
            browser: pane.browser
        }
    }
}
