#pragma once
// The drill string around the survey sensor as the magnetic pole model sees
// it, one of four configurations: the non-magnetic collar holding the sensor,
// one or two steel runs below it (types 1 and 3: one; 2 and 4: two) and above
// it (types 1 and 2: one; 3 and 4: two), a pole P at the near end of each
// steel run and the distances L between them.

#include <QWidget>

class MagneticsConfigurationPicture : public QWidget {
    Q_OBJECT
public:
    explicit MagneticsConfigurationPicture(QWidget* parent = nullptr);

    void SetConfiguration(int type);
    int Configuration() const { return m_type; }
    QSize sizeHint() const override { return {300, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type = 1;
};
