import Tavolux

// A label that shows the localized text whose key is its objectName.
Label {
    localized: true
}
