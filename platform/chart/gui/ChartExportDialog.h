#pragma once
// The chart component's export dialog: picture format (.bmp or .jpg), size in
// pixels and file path. The chart writes the picture after OK.

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QSpinBox;

class ChartExportDialog : public QDialog {
    Q_OBJECT
public:
    ChartExportDialog(int width, int height, QWidget* parent = nullptr);

    // The chosen path, with the format's extension added when it has none.
    std::string Path() const { return m_chosenPath; }
    bool IsJpeg() const;
    int PictureWidth() const;
    int PictureHeight() const;
    void accept() override;

private:
    void Browse();

    QComboBox* m_format = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QLineEdit* m_path = nullptr;
    std::string m_chosenPath;
};
